// Natively empty: windows.h holds all of the system that the native units use.
#pragma once
