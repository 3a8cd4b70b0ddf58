// Benchmarks. Each figure is printed as "name value"; `bench NAME...` runs only the groups named.
#pragma once

#include <functional>
#include <string_view>

namespace tamsenvue {

void Report(std::string_view name, double value);

// The seconds that the fastest of several runs takes. `prepare`, when given, runs untimed before each.
double BestSeconds(const std::function<void()>& work, const std::function<void()>& prepare = {}, int runs = 5);

// The bytes that the process has allocated, with the allocator's overhead. Compare two readings.
double AllocatedBytes();

void BenchDrawing();
void BenchTreeModel();
void BenchEdit();
void BenchSupport();
void BenchViewer();
void BenchTreePaint();
void BenchTreeExport();
void BenchPaint();
// Run with the viewer, the sender and all that they need on one processor.
void BenchViewerOnOneCore();

}  // namespace tamsenvue
