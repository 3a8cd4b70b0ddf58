#pragma once

#include "framework/core/Errors.h"
#include "framework/streaming/Stream.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcChannelMode, cmUnknown, cmMono, cmStereo);
DECLARE_ENUM(TOdcWaveFormat, wfUnknown, wfPCM);
DECLARE_ENUM(TOdcSndPlayMode, sdSync, sdAsync, sdLoop);
DECLARE_EXCEPTION(EInvalidWave, Exception);
DECLARE_EXCEPTION(EErrorCheckingWave, Exception);

// What the header of a wave says of its sound.
struct TOdcWaveInfo {
  // What the RIFF header states.
  std::int32_t Size = 0;
  std::int32_t SampleRate = 0;
  TOdcChannelMode ChannelMode = cmUnknown;
  TOdcWaveFormat Format = wfUnknown;
  std::uint16_t Bits = 0;
};

// A sound: the content of a RIFF/WAVE file. Replacing or destroying it stops the playing.
class TOdcWave : public TOdcObject {
  DECLARE_CLASS(TOdcWave, TOdcObject);

 public:
  TOdcWave() = default;
  explicit TOdcWave(const WideString& fileName) { LoadFromFile(fileName); }
  ~TOdcWave() override;

  bool GetEmpty() const { return FData.empty(); }
  int GetSize() const { return static_cast<int>(FData.size()); }
  TOdcWaveInfo GetInfo() const;
  int GetBits() const { return GetInfo().Bits; }
  int GetSampleRate() const { return GetInfo().SampleRate; }
  TOdcChannelMode GetChannelMode() const { return GetInfo().ChannelMode; }
  TOdcWaveFormat GetFormat() const { return GetInfo().Format; }

  void NewWave(TBytes data);
  void FreeWave() { NewWave({}); }
  void Assign(const TPersistent* source) override;

  // False without a sound or a device, and when the data is shorter than its chunks say.
  bool Play() { return PlaySoundExt(sdAsync); }
  bool PlaySoundExt(TOdcSndPlayMode mode);
  // Ends any sound that was started in this way.
  static void Stop();

  // The file's content. Anything else raises EInvalidWave; nothing at all empties the sound.
  void LoadFromFile(const WideString& fileName);
  void LoadFromStream(TStream& stream);
  void SaveToFile(const WideString& fileName) const;
  void SaveToStream(TStream& stream) const { stream.WriteBytes(DataToWrite()); }
  // The same behind its length, and packed. Here a record that holds no sound is skipped.
  void LoadFromStreamEx(TStream& stream);
  void SaveToStreamEx(TStream& stream) const;
  void LoadCompressedFromStream(TStream& stream);
  void SaveCompressedToStream(TStream& stream) const;
  void DefineProperties(TFiler& filer) override;

 private:
  bool Adopt(TBytes data);
  const TBytes& DataToWrite() const;

  TBytes FData;
  // An empty sound appears in a form only once it has been written, or copied from another.
  mutable bool FStoredWhenEmpty = false;
};

void stWriteWave(TStream& stream, const TOdcWave& wave, bool compressed);
void stReadWave(TStream& stream, TOdcWave& wave, bool compressed);

// Whether the machine can play sounds.
bool OdcMMWavePossible();
// False for what is no sound; a header that is cut short raises EErrorCheckingWave. The stream is rewound.
bool OdcGetWaveStreamInfo(TStream* stream, TOdcWaveInfo& info);
bool OdcGetWaveFileInfo(const WideString& fileName, TOdcWaveInfo& info);

}  // namespace tamsenvue
