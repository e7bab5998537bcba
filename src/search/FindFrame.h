#pragma once

#include "platform/Twips.h"

#include <QGroupBox>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orlenta::search {

// famTextToLookFor: the find box, its two modes and the four find buttons.
class FindFrame : public QGroupBox {
    Q_OBJECT
  public:
    FindFrame(const platform::Twips& twips, QWidget* parent);

    QLineEdit* txtFind;
    std::array<QRadioButton*, 2> optFind;  // 0 "Whole Word", 1 "Any Part"
    std::array<QPushButton*, 4> cmdFind;   // 0 Next, 1 Previous, 2 First, 3 Last
};

}  // namespace orlenta::search
