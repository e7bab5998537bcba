#pragma once

#include "platform/Twips.h"

#include <QGroupBox>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orlenta::search {

// The find buttons, by their index in cmdFind.
struct FindButton {
    enum Item { Next, Previous, First, Last, Count };
};

// famTextToLookFor: the find box, its two modes and the four find buttons.
class FindFrame : public QGroupBox {
    Q_OBJECT
  public:
    FindFrame(const platform::Twips& twips, QWidget* parent);

    QLineEdit* txtFind;
    std::array<QRadioButton*, 2> optFind;  // 0 "Whole Word", 1 "Any Part"
    std::array<QPushButton*, FindButton::Count> cmdFind;
};

}  // namespace orlenta::search
