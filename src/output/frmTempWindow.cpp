/*
 * Shows a copy of the page's text in a small window with Close, Copy and Select All buttons. The
 * constructor builds the controls and then calls ScreenSetup, which places the window and fills in
 * font and text. Button clicks and the Enter key caught in the text box meet in cmdTemp_Click,
 * where the button's index picks the action.
 */
#include "output/frmTempWindow.h"

#include "platform/FontFamilies.h"
#include "platform/ScreenFit.h"
#include "platform/TextBoxEditor.h"
#include "platform/TwipGeometry.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orlenta::output {

// With only the title hint beside CustomizeWindowHint, the window asks for a title bar without a
// close button; the reader leaves by the Close button or Esc.
frmTempWindow::frmTempWindow(core::AppCore& core, const QString& pageText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), core_(core) {
    setObjectName(QStringLiteral("frmTempWindow"));
    setWindowTitle(tr("Temporary Window"));
    // The window deletes itself on closing, so whoever keeps a pointer to it needs one that
    // notices, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    const platform::Twips& twips = core_.twips;
    setFixedSize(twips.toPixelsX(7905), twips.toPixelsY(5100));

    auto* editor = new platform::TextBoxEditor(this);
    txtTempWindowEditor = editor;
    txtTempWindowEditor->setObjectName(QStringLiteral("txtTempWindow"));
    txtTempWindowEditor->setAccessibleName(tr("Copy of the page"));
    txtTempWindowEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTempWindowEditor->installEventFilter(this);
    setTwipRect(txtTempWindowEditor, twips, {0, 0, 7815, 4575});
    txtTempWindow = new platform::TextBox(editor);

    // The order is fixed: cmdTemp_Click switches on these positions, and the default button and
    // the Enter key both use position 1.
    const std::array<const char*, 3> captions = {QT_TR_NOOP("Cl&ose"), QT_TR_NOOP("&Copy"),
                                                 QT_TR_NOOP("Select &All")};
    for (size_t i = 0; i < captions.size(); ++i) {
        cmdTemp[i] = new QPushButton(tr(captions[i]), this);
        cmdTemp[i]->setObjectName(QStringLiteral("cmdTemp%1").arg(i));
        // Otherwise a button that gains the focus would become the default in place of Copy.
        cmdTemp[i]->setAutoDefault(false);
        // Left edges fall at 120, 1440 and 2760; a width of 1215 leaves gaps of 105.
        setTwipRect(cmdTemp[i], twips, {120 + 1320.0 * double(i), 4635, 1215, 375});
        connect(cmdTemp[i], &QPushButton::clicked, this, [this, i] { cmdTemp_Click(i); });
    }
    cmdTemp[1]->setDefault(true);

    platform::ScrollWhenLargerThanScreen(*this);
    ScreenSetup(pageText);
}

void frmTempWindow::ScreenSetup(const QString& pageText) {
    core::CenterForm(this);
    // The reader's font, but the desktop's colours.
    const core::DisplaySettings& s = core_.displaySettings;
    // Starts from the box's present font, so whatever the settings do not name stays as it was.
    QFont font = txtTempWindowEditor->font();
    font.setBold(s.FontBold);
    font.setPointSize(s.FontSize);
    font.setFamily(platform::LocalFontFamily(s.FontName));
    font.setItalic(s.FontItalic);
    txtTempWindowEditor->setFont(font);
    txtTempWindow->setText(pageText);
}

bool frmTempWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter is the Copy button's, as in any dialog with a default button; with a modifier
    // the key is the box's own.
    if (watched == txtTempWindowEditor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The Enter key of the number pad carries KeypadModifier, which is masked out so that it
        // counts as unmodified.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            cmdTemp[1]->click();
            // The key stops here; passed on, it would reach the text box as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTempWindow::cmdTemp_Click(size_t index) {
    switch (index) {
        case 0:
            // As Esc does; the window goes when it closes.
            reject();
            break;
        case 1: {
            const QString selected = txtTempWindow->selText();
            // A single selected character is turned away like an empty selection.
            if (selected.size() < 2) {
                core_.platform.messages.inform(this, tr("Please highlight some test first"));
                return;
            }
            core_.platform.clipboard.setText(selected);
            break;
        }
        case 2:
            txtTempWindow->setFocus();
            txtTempWindow->setSelStart(0);
            txtTempWindow->setSelLength(static_cast<int>(txtTempWindow->text().size()));
            break;
        default:
            break;
    }
}

}  // namespace orlenta::output
