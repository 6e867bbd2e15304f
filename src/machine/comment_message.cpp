#include "machine/comment_message.h"

namespace varpu {

void CommentMessage(Session& session, Dialogs& dialogs, const std::string& text) {
  if (!session.settings.commentary) return;
  session.lastKey = dialogs.MessageBox(BoxKind::Note, text);
}

}  // namespace varpu
