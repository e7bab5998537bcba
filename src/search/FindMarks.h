#pragma once

#include "search/PageHits.h"

#include <QObject>
#include <QString>

#include <vector>

namespace orlenta::core {
struct SharedState;
}
namespace orlenta::engine {
class DataControl;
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
    // The terms of a query are read from the selection the main data control holds.
    FindMarks(const core::SharedState& state, const engine::DataControl& data,
              platform::TextBox& txtMain, FindFrame& frame);

  private:
    // The page, the find box, its mode and the find position call for new marks; they are
    // drawn once the event is over, so that a composition's many steps mark the page once.
    // A query's terms and the colours change only with a new composition.
    void scheduleRefresh();
    void findAgain();
    void paint();

    const core::SharedState& state_;
    platform::TextBox& txtMain_;
    FindFrame& frame_;
    const engine::DataControl& data_;
    std::vector<PageHit> hits_;
    bool scheduled_ = false;
    bool stale_ = true;
};

}  // namespace orlenta::search
