#pragma once

#include <QPointer>

#include <array>

class QAction;
class QWidget;

namespace orlenta::core {
class AppCore;
class PageDisplay;
}  // namespace orlenta::core

namespace orlenta::options {

class frmoptions;

// The three ways to change how the page looks: the options dialog and the View menu's
// Font Size and Sections per page submenus.
class DisplayOptions {
  public:
    // mnuPara holds the Sections per page items at 1 to 10; mnuFont the five sizes; window
    // is the main window, which the options dialog stands over; page is shown again after
    // every change.
    DisplayOptions(core::AppCore& core, core::PageDisplay& page,
                   const std::array<QAction*, 11>& mnuPara, const std::array<QAction*, 5>& mnuFont,
                   QWidget& window);
    ~DisplayOptions();

    // Tools > "&Options...".
    void ShowOptions();
    void mnuFont_Click(int index);
    void mnuPara_Click(int count);
    // Checks the Sections per page item of the current count, and only that one.
    void CheckSectionsPerPage();

  private:
    core::AppCore& core_;
    core::PageDisplay& page_;
    std::array<QAction*, 11> mnuPara_;
    std::array<QAction*, 5> mnuFont_;
    QWidget& window_;
    QPointer<frmoptions> dialog_;
};

// The point sizes of the Font Size items, from "&Small" to "&Really too large".
inline constexpr std::array<qint16, 5> kMenuFontSizes = {10, 14, 17, 24, 30};

}  // namespace orlenta::options
