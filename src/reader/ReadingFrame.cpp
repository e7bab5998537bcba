#include "reader/ReadingFrame.h"

#include "platform/TextBoxEditor.h"
#include "platform/TwipGeometry.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace orlenta::reader {

ReadingFrame::ReadingFrame(const platform::Twips& twips, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("famHidden"));
    setTwipRect(this, twips, {210, 315, 3165, 1680});

    auto* mainEditor = new platform::TextBoxEditor(this);
    txtMainEditor = mainEditor;
    txtMainEditor->setObjectName(QStringLiteral("txtMain"));
    txtMainEditor->setAccessibleName(tr("Page text"));
    txtMainEditor->setReadOnly(true);
    // Read-only hides the caret; the find position is the caret, so keep it visible.
    txtMainEditor->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    txtMainEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTwipRect(txtMainEditor, twips, {210, 240, 2850, 645});
    txtMain = new platform::TextBox(mainEditor);

    auto* noteEditor = new platform::TextBoxEditor(this);
    txtNoteEditor = noteEditor;
    txtNoteEditor->setObjectName(QStringLiteral("txtNote"));
    txtNoteEditor->setAccessibleName(tr("Note on this section"));
    txtNoteEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the find box, as from every other control, rather than typing a tab
    // over what is selected in the note.
    txtNoteEditor->setTabChangesFocus(true);
    setTwipRect(txtNoteEditor, twips, {210, 945, 2850, 645});
    txtNote = new platform::TextBox(noteEditor);
    txtNote->setText(tr("Enter Your Note Here\r\n"));

    cmdBar = new QPushButton(tr("Enter note here"), this);
    cmdBar->setObjectName(QStringLiteral("cmdBar"));
    cmdBar->setFocusPolicy(Qt::NoFocus);
    setTwipRect(cmdBar, twips, {210, 1050, 2850, 195});
}

}  // namespace orlenta::reader
