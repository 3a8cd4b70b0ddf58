# The framework's sources that build for this machine, as they stand: objects, errors, strings, text and streams.
# Their text routines call the system through the declarations of tests/native/system, which System.cpp answers.
set(native_framework
    framework/core/Collection.cpp
    framework/core/Enum.cpp
    framework/core/Errors.cpp
    framework/core/Object.cpp
    framework/core/Persistent.cpp
    framework/core/Strings.cpp
    framework/core/Text.cpp
    framework/core/TextWalk.cpp
    framework/streaming/Stream.cpp)
