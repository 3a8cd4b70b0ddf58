#include "app/TraceTime.h"

namespace tamsenvue {

TTraceTime FormatTraceTime(const TDateTime& moment) {
  TTraceTime time;
  Format("%2.2d-%2.2d %2.2d:%2.2d:%2.2d:%3.3d", moment.wMonth, moment.wDay, moment.wHour, moment.wMinute,
         moment.wSecond, moment.wMilliseconds)
      .copy(time.Text.data(), time.Text.size());
  return time;
}

WideString FormatFileStamp(const TDateTime& moment) {
  return Format(L"%2.2d_%2.2d_%2.2d_%2.2d", moment.wMonth, moment.wDay, moment.wHour, moment.wMinute);
}

WideString TraceFileName(const TDateTime& moment, int number) {
  const WideString suffix = number > 1 ? L"_" + std::to_wstring(number) : WideString();
  return L"trace_" + FormatFileStamp(moment) + suffix + L".txt";
}

}  // namespace tamsenvue
