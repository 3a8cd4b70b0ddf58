#pragma once

#include <optional>

#include "framework/core/Messages.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

class TOdcBaseEdit;

// Makes an owner-drawn edit answer the messages of the system's edit control. Any program can send those, so no buffer
// is trusted beyond its size and a password is kept from other threads. Positions in the messages count the
// characters of the UTF-16 text from 0.
class TEditMessages {
 public:
  explicit TEditMessages(TOdcBaseEdit& edit) : FEdit(edit) {}

  // False when the message is none of them.
  bool Answer(TMessage& message);

 private:
  std::optional<LRESULT> Query(const TMessage& message);
  std::optional<LRESULT> Command(const TMessage& message);
  WideString GetReadableText() const;
  int ToIndex(int position) const;
  int ToPosition(int index) const;
  LRESULT WMGetText(const TMessage& message) const;
  LRESULT EMGetLine(const TMessage& message) const;
  LRESULT EMGetSel(const TMessage& message) const;
  LRESULT EMPosFromChar(const TMessage& message) const;
  void EMSetSel(int start, int end);
  void EMReplaceSel(const TMessage& message);

  TOdcBaseEdit& FEdit;
};

// Whether the message that is being handled was sent by another thread or program.
bool IsForeignMessage();

// A posted message reaches a window procedure as a message sent in the thread does, so an edit could not tell a
// request of its own program from another program's. From the first call on, every message loop of the calling
// thread, the system's own (menus, message boxes) included, voids the posted EM_POSFROMCHAR, which names an address
// to write to, and EM_SETPASSWORDCHAR, which could take a password's mask off, on their way to an owner-drawn edit.
void RefusePostedEditRequests();

}  // namespace tamsenvue
