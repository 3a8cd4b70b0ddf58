#include <gtest/gtest.h>

#include <thread>

#include "framework/core/Collection.h"
#include "framework/core/Com.h"
#include "framework/core/Handle.h"
#include "framework/core/StringList.h"
#include "framework/core/Thread.h"
#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

TEST(Text, FormatsAndParses) {
  EXPECT_EQ(Format("%2.2d|%5d|%-3d|%.5d|%.3f|%s|%0:d%%", 7, -42, 1, 12, 0.5, L"x"), "07|  -42|1  |00012|0.500|x|7%");
  EXPECT_THROW(Format(L"%d", "text"), EConvertError);
  EXPECT_THROW(Format(L"%d %d", 1), EConvertError);
  const std::pair<const wchar_t*, std::optional<int>> numbers[] = {{L" 12", 12},        {L"-2147483648", INT_MIN},
                                                                   {L"2147483648", {}}, {L"$8000000F", INT_MIN + 15},
                                                                   {L"", {}},           {L"1x", {}},
                                                                   {L"+-1", {}}};
  for (const auto& [text, value] : numbers) {
    EXPECT_EQ(TryStrToInt(text), value) << ToUtf8(text);
  }
}

TEST(Text, KnowsWhereCharactersEnd) {
  EXPECT_EQ(ToUtf8(L"a한\xD83D\xDE00\xD800!"), "a한😀!");
  EXPECT_EQ(FromUtf8("a한😀\xC0\x80"), L"a한\xD83D\xDE00\xFFFD");
  const std::string korean = "a" + ToAnsi(L"한글", 949);
  const std::size_t starts[] = {0, 1, 1, 3, 3, 5};
  for (std::size_t offset = 0; offset <= korean.size(); ++offset) {
    EXPECT_EQ(CharStart(korean, offset, 949), starts[offset]);
  }
  EXPECT_EQ(FindChar("\x83||", '|', 0, 932), 2U);
  EXPECT_EQ(FindChar("\x83||", '|', 0, 1252), 1U);
}

TEST(Errors, SystemErrorsKeepTheirCode) {
  try {
    Win32Check(::GetModuleHandleW(L"no-such-module.dll"));
    ADD_FAILURE() << "The module was found.";
  } catch (const EOSError& error) {
    EXPECT_EQ(error.GetErrorCode(), DWORD{ERROR_MOD_NOT_FOUND});
    EXPECT_TRUE(error.GetMessage().starts_with(L"System error 126: ")) << error.what();
  }
}

TEST(Errors, ComMethodsReportWhatTheyStop) {
  const TExceptionLog log;
  EXPECT_EQ(GuardCom([] { return S_FALSE; }), S_FALSE);
  EXPECT_EQ(GuardCom([]() -> HRESULT { throw EOSError(L"No storage", STG_E_MEDIUMFULL); }, E_UNEXPECTED), E_UNEXPECTED);
  EXPECT_EQ(GuardCom([]() -> HRESULT { throw std::bad_alloc(); }), E_FAIL);
  EXPECT_EQ(log.Messages, (std::vector<WideString>{L"No storage", L"Out of memory"}));
}

class TWatcher : public TComponent {
  DECLARE_CLASS(TWatcher, TComponent);

 public:
  TWatcher(TComponent* owner, std::vector<std::string>& log) : TComponent(owner), FLog(log) {}
  ~TWatcher() override { FLog.push_back("~" + GetName()); }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    if (operation == opRemove) {
      FLog.push_back(Format("%s sees %s %s go", GetName(), component->ClassName(), component->GetName()));
    }
  }

 private:
  std::vector<std::string>& FLog;
};

TEST(Component, TellsSiblingsAndWatchersOnceWhileWhole) {
  std::vector<std::string> log;
  const auto owner = MakeOwned<TComponent>(nullptr);
  const auto outsider = MakeOwned<TWatcher>(nullptr, log);
  auto* a = Create<TWatcher>(owner.get(), log);
  auto* b = Create<TWatcher>(owner.get(), log);
  a->SetName("a");
  b->SetName("b");
  outsider->SetName("c");
  EXPECT_THROW(b->SetName("A"), EComponentError);
  a->FreeNotification(b);
  a->FreeNotification(outsider.get());

  a->Free();
  EXPECT_EQ(log,
            (std::vector<std::string>{"c sees TWatcher a go", "a sees TWatcher a go", "b sees TWatcher a go", "~a"}));
}

TEST(Component, GuardedMemoryOutlivesFreeWithAllThatItOwns) {
  std::vector<std::string> log;
  auto* owner = Create<TComponent>(nullptr);
  auto* part = Create<TWatcher>(owner, log);
  {
    const TLifeGuard guard(owner);
    owner->Free();
    EXPECT_TRUE(part->IsFreed());
    log.clear();
  }
  EXPECT_EQ(log, std::vector<std::string>{"~"});
}

TEST(Collection, KeepsIndexesAndUpdatesOncePerBracket) {
  struct TCounting : TCollection {
    TCounting() : TCollection(ItemsOf<TCollectionItem>()) {}
    void Update(TCollectionItem*) override { ++Updates; }
    int Updates = 0;
  } collection;
  collection.BeginUpdate();
  TCollectionItem* first = collection.Add();
  TCollectionItem* second = collection.Add();
  collection.Insert(0);
  first->Free();
  collection.EndUpdate();
  EXPECT_EQ(collection.Updates, 1);
  EXPECT_EQ(second->GetIndex(), 1);
  EXPECT_EQ(ErrorOf([&] { collection.GetItem(2); }), L"List index out of bounds (2)");
}

TEST(StringList, SortsSplitsAndLooksUp) {
  TStringList list;
  list.SetSorted(true);
  list.SetText(L"b=2\r\nA=1\nB=2\rc");
  EXPECT_EQ(list.GetText(), L"A=1\r\nb=2\r\nc\r\n");
  EXPECT_EQ(list.GetValue(L"a"), L"1");
  EXPECT_THROW(list.Insert(0, L"z"), EListError);
}

class TWorker : public TThread {
 public:
  explicit TWorker(std::function<void(TWorker&)> work) : FWork(std::move(work)) { Start(); }
  ~TWorker() override { Stop(); }
  using TThread::Synchronize;

 private:
  void Execute() override { FWork(*this); }

  std::function<void(TWorker&)> FWork;
};

TEST(Thread, SynchronizeGetsThroughAFloodOfSentMessages) {
  // Each handler returns only when another message is waiting, so the posted queue is never reached.
  std::atomic<bool> called = false;
  std::optional<TWorker> caller;
  const TUtilityWindow window([&](TMessage& message) {
    if (message.Msg == WM_APP && !caller) {
      caller.emplace([&](TWorker& self) { self.Synchronize([&] { called = true; }); });
    }
    while (message.Msg == WM_APP && !called && (HIWORD(::GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) == 0) {
      std::this_thread::yield();
    }
    return false;
  });
  std::atomic<int> running = 4;
  std::deque<TWorker> senders;
  for (int count = running; count > 0; --count) {
    senders.emplace_back([&](TWorker&) {
      while (!called) {
        ::SendMessageW(window.GetHandle(), WM_APP, 0, 0);
      }
      --running;
    });
  }
  EXPECT_TRUE(PumpUntil([&] { return running == 0; }));
}

TEST(Thread, SynchronizeWaitsForTheLoopAndIsWithdrawnByStop) {
  int calls = 0;
  {
    const TWorker caller([&](TWorker& self) { self.Synchronize([&] { ++calls; }); });
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_SENDMESSAGE);
  }
  Application().ProcessMessages();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tamsenvue
