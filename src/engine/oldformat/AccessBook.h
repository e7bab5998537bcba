#pragma once

#include "engine/base/Result.h"
#include "engine/table/BookTable.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

namespace orlenta::engine {

// Told how far a long piece of work has come: done out of total steps. A callback that
// answers false stops the work (the reader cancelled it); one that answers nothing only
// watches.
class ProgressCallback {
  public:
    ProgressCallback() = default;
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ProgressCallback> &&
             std::is_invocable_v<F&, qint64, qint64>) ProgressCallback(F callback) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, qint64, qint64>>) {
            tell_ = [watch = std::move(callback)](qint64 done, qint64 total) mutable {
                watch(done, total);
                return true;
            };
        } else {
            tell_ = std::move(callback);
        }
    }

    explicit operator bool() const { return static_cast<bool>(tell_); }
    // False when the work is to stop.
    bool operator()(qint64 done, qint64 total) const { return !tell_ || tell_(done, total); }

  private:
    std::function<bool(qint64, qint64)> tell_;
};

// True when the file starts like an old-format (Jet or ACE) database.
bool isAccessFormatFile(const QString& path);

// Reads tblMain of an old-format book whole, in ascending ID, without ever writing to the
// file. Memos come across at any length; NULL stays apart from the empty text. Progress counts
// rows read, and is told again while they are handed over from the reading process; when it
// answers false the read stops at once with an error marked cancelled. The library runs only
// in the reading process (see readInChildProcess); an ACE file protected with a password is
// named as such, and the library's own lines go with the message only where they say what is
// wrong with a damaged file.
Result<std::vector<Section>> readAccessBook(const QString& path,
                                            const ProgressCallback& progress = {});

}  // namespace orlenta::engine
