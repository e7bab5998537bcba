#pragma once

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

namespace orlenta::platform {

// The printer dialog's answer. The printer, its file and the rest of the reader's choice
// are set on the printer the dialog was shown for.
struct PrintChoice {
    int copies = 1;
};

struct SaveFileRequest {
    QString filter;  // "Text (*.txt)|*.txt" style: description|pattern pairs
    QString initDir;
    QString dialogTitle;
    QString fileName;
};

struct FontChoice {
    QString name;
    double size = 12;
    bool bold = false;
    bool italic = false;
};

// The standard dialogs, shown with cancel-as-error on: an empty answer means the
// reader cancelled and the command ends silently.
class CommonDialogs {
  public:
    virtual ~CommonDialogs() = default;
    // Sets up printer as the reader chooses; it keeps the choice for the next time.
    virtual std::optional<PrintChoice> showPrinter(QWidget* parent, QPrinter& printer) = 0;
    virtual std::optional<QString> showSave(QWidget* parent, const SaveFileRequest& request) = 0;
    virtual std::optional<FontChoice> showFont(QWidget* parent, const FontChoice& initial,
                                               int flags) = 0;
    // Colours are 0x00BBGGRR, red in the low byte.
    virtual std::optional<int> showColor(QWidget* parent, int initial) = 0;
};

class QtCommonDialogs : public CommonDialogs {
  public:
    std::optional<PrintChoice> showPrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> showSave(QWidget* parent, const SaveFileRequest& request) override;
    std::optional<FontChoice> showFont(QWidget* parent, const FontChoice& initial,
                                       int flags) override;
    std::optional<int> showColor(QWidget* parent, int initial) override;
};

// "Text File (*.txt)|*.txt|All (*.*)|*.*" -> "Text File (*.txt);;All (*.*)": the
// description|pattern pairs in the form Qt's file dialog reads.
QString toQtFileFilter(const QString& pairs);

}  // namespace orlenta::platform
