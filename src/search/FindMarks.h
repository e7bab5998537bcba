#pragma once

#include "search/PageHits.h"
#include "search/QuerySql.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

namespace orlenta::core {
struct SharedState;
}
namespace orlenta::platform {
class TextBox;
}

namespace orlenta::search {

class FindFrame;

// Marks every occurrence of the find box's text on the page, and while a query is on the
// texts of its terms: yellow, and orange where the find position is. The marks are drawn
// over the page's text and are neither text nor selection, so copying, printing, exporting
// and the find itself never see them.
class FindMarks : public QObject {
  public:
    // queryTerms are the terms of the query the record set holds while InQuery is true.
    FindMarks(const core::SharedState& state, platform::TextBox& txtMain, FindFrame& frame,
              const std::array<QString, kQueryTermCount>& queryTerms);

    // Marks the page as it stands now. The page, the find box, its mode and the find
    // position call for it themselves, once their event is over (a query's terms are
    // known only when its dialog has closed).
    void refresh();

  private:
    void scheduleRefresh();
    void findAgain();
    void paint();

    const core::SharedState& state_;
    platform::TextBox& txtMain_;
    FindFrame& frame_;
    const std::array<QString, kQueryTermCount>& queryTerms_;
    std::vector<PageHit> hits_;
    bool scheduled_ = false;
    bool stale_ = true;
};

}  // namespace orlenta::search
