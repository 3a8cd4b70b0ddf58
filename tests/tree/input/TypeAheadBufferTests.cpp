// The incremental search's buffer, on nodes of a store of its own, without a tree.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tree/input/TypeAheadBuffer.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {
namespace {

// A flat list of named nodes, matched by the start of their names.
struct TypeAheadBuffer : testing::Test {
  TNodeStore Store{nullptr, [] {}};
  std::map<const TTreeNode*, std::wstring> Names;
  std::vector<std::wstring> Asked;
  std::function<void(TTreeNode*)> OnMatch = [](TTreeNode*) {};

  TTypeAheadBuffer Buffer{Store,
                          {[this](TTreeNode* node, bool forward) { return Step(node, forward); },
                           [this](TTreeNode* node, const WideString& text) {
                             Asked.push_back(Names.at(node) + L":" + text);
                             const bool matches = Names.at(node).starts_with(text);
                             OnMatch(node);
                             return matches;
                           }}};

  void SetUp() override {
    const std::vector<std::wstring> names{L"apple", L"bar", L"baz", L"berry", L"bat", L"cherry"};
    Store.AppendBlank(Store.GetRoot(), static_cast<std::uint32_t>(names.size()));
    TTreeNode* node = Store.GetRoot()->FirstChild;
    for (const std::wstring& name : names) {
      Names[node] = name;
      node = node->NextSibling;
    }
  }

  TTreeNode* Step(TTreeNode* node, bool forward) {
    TTreeNode* root = Store.GetRoot();
    if (node == nullptr) {
      return forward ? root->FirstChild : root->LastChild;
    }
    TTreeNode* next = forward ? node->NextSibling : node->PrevSibling;
    return next != nullptr && !next->IsRoot() ? next : nullptr;
  }

  TTreeNode* Named(const std::wstring& name) const {
    for (const auto& [node, nodeName] : Names) {
      if (nodeName == name) {
        return const_cast<TTreeNode*>(node);
      }
    }
    return nullptr;
  }
  std::wstring NameOf(const TTreeNode* node) const { return node != nullptr ? Names.at(node) : L"-"; }

  // Types each character from where the last one was found, as the tree does, and names what each found.
  std::wstring TypeAll(const std::wstring& keys, TTreeNode* start = nullptr, bool forward = true) {
    std::wstring found;
    for (const wchar_t key : keys) {
      const TTypeAheadBuffer::TOutcome outcome = Buffer.Type(key, forward, start);
      found += (found.empty() ? L"" : L" ") + NameOf(outcome.Found) + (outcome.Failed ? L"!" : L"");
      start = outcome.Found != nullptr ? outcome.Found : start;
    }
    return found;
  }
};

TEST_F(TypeAheadBuffer, NarrowsTheMatchAsCharactersAreTyped) {
  EXPECT_EQ(TypeAll(L"ber"), L"bar berry berry");
  EXPECT_EQ(Buffer.GetText(), L"ber");
}

TEST_F(TypeAheadBuffer, ALetterTypedAgainGoesRoundTheNodesThatStartWithIt) {
  EXPECT_EQ(TypeAll(L"bbbbb"), L"bar baz berry bat bar");
  EXPECT_EQ(Buffer.GetText(), L"b");
}

TEST_F(TypeAheadBuffer, BackspaceTakesBackACharacterAndSearchesBackwards) {
  EXPECT_EQ(TypeAll(L"baz"), L"bar bar baz");
  EXPECT_EQ(NameOf(Buffer.Type(TTypeAheadBuffer::kBackspace, true, Named(L"baz")).Found), L"bar");
  EXPECT_EQ(Buffer.GetText(), L"ba");

  Buffer.Clear();
  EXPECT_EQ(TypeAll(L"c"), L"cherry");
  const TTypeAheadBuffer::TOutcome single = Buffer.Type(TTypeAheadBuffer::kBackspace, true, Named(L"cherry"));
  EXPECT_EQ(single.Found, nullptr);
  EXPECT_FALSE(single.Failed);
  EXPECT_EQ(Buffer.GetText(), L"c");
}

TEST_F(TypeAheadBuffer, FailsOnlyWhenTheStartNoLongerMatchesAndKeepsWhatWasTyped) {
  EXPECT_EQ(TypeAll(L"bx"), L"bar -!");
  EXPECT_EQ(Buffer.GetText(), L"b");
  EXPECT_EQ(TypeAll(L"zz"), L"- -");
  EXPECT_EQ(Buffer.GetText(), L"b");
}

TEST_F(TypeAheadBuffer, StopsWhenTheMatcherDeletesTheNodeItIsAsked) {
  TTreeNode* doomed = Named(L"bar");
  OnMatch = [&](TTreeNode* node) {
    if (node == doomed) {
      Store.Unlink(node, true);
      Store.Release(node);
      Names.erase(node);
      doomed = nullptr;
    }
  };
  const TTypeAheadBuffer::TOutcome outcome = Buffer.Type(L'b', true, Named(L"apple"));
  EXPECT_EQ(outcome.Found, nullptr);
  // Nothing after it is asked; the start only for whether the search failed.
  EXPECT_EQ(Asked, (std::vector<std::wstring>{L"bar:b", L"apple:b"}));
}

}  // namespace
}  // namespace tamsenvue
