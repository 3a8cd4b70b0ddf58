#include "app/Settings.h"

#include <gtest/gtest.h>

#include <map>

namespace tamsenvue {
namespace {

using TKeys = std::map<std::wstring, int>;

TSettings Read(const TKeys& keys) {
  return ReadSettings([&](const wchar_t* key, int fallback) {
    const auto found = keys.find(key);
    return found != keys.end() ? found->second : fallback;
  });
}

TEST(Settings, AreKeptUnderTheirKeys) {
  const TSettings changed{300, -1, TAddType::Bottom, TTraceMode::Trace12, true, {1, 2, 3, 4, 5}, TSaveMode::File};
  TKeys keys;
  WriteSettings(changed, [&](const wchar_t* key, int value) { keys[key] = value; });
  EXPECT_EQ(keys, (TKeys{{L"alpha", 300},
                         {L"max", -1},
                         {L"type", 1},
                         {L"ver", 1},
                         {L"topmost", 1},
                         {L"Col_W1", 1},
                         {L"Col_W2", 2},
                         {L"Col_W3", 3},
                         {L"Col_W4", 4},
                         {L"Col_W5", 5},
                         {L"save mode", 1}}));
  EXPECT_EQ(Read(keys), changed);
  EXPECT_EQ(Read({}), TSettings());
}

TEST(Settings, MakeSenseOfStrayValues) {
  EXPECT_EQ(Read({{L"ver", 7}, {L"type", 2}, {L"save mode", -1}, {L"topmost", 5}}),
            (TSettings{.Mode = TTraceMode::Trace12, .TopMost = true}));
  EXPECT_EQ(Read({{L"type", -1}, {L"save mode", 2}, {L"ver", -3}}), (TSettings{.Mode = TTraceMode::Trace12}));
}

}  // namespace
}  // namespace tamsenvue
