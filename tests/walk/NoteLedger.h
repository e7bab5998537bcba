#pragma once

#include "walk/WalkBook.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orlenta::walk {

// A marker the walk typed into the note pane of one section, and moved from.
struct TypedMarker {
    QString marker;
    qint64 sectionId = 0;
    int action = 0;  // the walk's action that typed it
};

// One note as it is on disk after the run: in the book, or kept in unsaved-notes.txt.
struct NoteOnDisk {
    QString place;  // "the book" or "unsaved-notes.txt"
    qint64 sectionId = 0;
    QString text;
};

// Every marker the walk typed, and where each must be found afterwards.
class NoteLedger {
  public:
    explicit NoteLedger(int seed) : seed_(seed) {}

    // A new marker, unlike any other of the run and never part of another.
    QString nextMarker();
    void typed(const TypedMarker& marker) { typed_.push_back(marker); }
    const std::vector<TypedMarker>& typedMarkers() const { return typed_; }
    // Whether the text holds any marker of this run, typed in the pane or not.
    bool holdsAMarker(const QString& text) const;

    // What is wrong with the notes on disk: each marker typed in exactly one note, once,
    // that of its own section, in the place the book keeps notes; no other marker anywhere.
    QStringList problems(const std::vector<NoteOnDisk>& notes, BookKind kind) const;

  private:
    QString prefix() const;

    int seed_;
    int made_ = 0;
    std::vector<TypedMarker> typed_;
};

// The notes of the book file, read straight from it.
std::vector<NoteOnDisk> notesInBook(const QString& bookPath, QString* error);
// The notes kept in the recovery file, each under its section ID; none when there is no file.
std::vector<NoteOnDisk> notesInRecoveryFile(const QString& path, QString* error);

}  // namespace orlenta::walk
