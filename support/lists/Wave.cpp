#include "support/lists/Wave.h"

#include "framework/streaming/FileStream.h"
#include "framework/streaming/Filer.h"
#include "framework/system/Files.h"
#include "support/lists/WaveChunks.h"
#include "support/streams/Records.h"
#include "support/system/SystemCalls.h"

namespace tamsenvue {

TOdcWave::~TOdcWave() {
  if (!GetEmpty()) {
    Stop();
  }
}

TOdcWaveInfo TOdcWave::GetInfo() const {
  TCustomMemoryStream stream(FData);
  TOdcWaveInfo info;
  OdcGetWaveStreamInfo(&stream, info);
  return info;
}

void TOdcWave::NewWave(TBytes data) {
  if (!GetEmpty()) {
    Stop();
  }
  FData = std::move(data);
  FStoredWhenEmpty = false;
  Change();
}

void TOdcWave::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TOdcWave*>(source)) {
    if (other != this) {
      NewWave(other->FData);
      FStoredWhenEmpty = true;
    }
  } else if (source == nullptr) {
    FreeWave();
  } else {
    inherited::Assign(source);
  }
}

bool TOdcWave::PlaySoundExt(TOdcSndPlayMode mode) {
  const UINT flags = SND_MEMORY | SND_NODEFAULT | (mode != sdSync ? SND_ASYNC : 0) | (mode == sdLoop ? SND_LOOP : 0);
  return !GetEmpty() && OdcWaveChunksFit(FData) && OdcMMWavePossible() &&
         OdcSystemCalls().PlaySound(reinterpret_cast<LPCSTR>(FData.data()), flags) != FALSE;
}

void TOdcWave::Stop() {
  OdcSystemCalls().PlaySound(nullptr, SND_MEMORY);
}

bool TOdcWave::Adopt(TBytes data) {
  TCustomMemoryStream stream(data);
  TOdcWaveInfo info;
  const bool valid = data.empty() || OdcGetWaveStreamInfo(&stream, info);
  if (valid) {
    NewWave(std::move(data));
  }
  return valid;
}

const TBytes& TOdcWave::DataToWrite() const {
  FStoredWhenEmpty = true;
  return FData;
}

void TOdcWave::LoadFromFile(const WideString& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TOdcWave::LoadFromStream(TStream& stream) {
  if (!Adopt(stream.ReadBytes(stream.GetRemaining()))) {
    throw EInvalidWave(L"Invalid wave data");
  }
}

void TOdcWave::SaveToFile(const WideString& fileName) const {
  TFileStream(fileName, fmCreate).WriteBytes(DataToWrite());
}

void TOdcWave::LoadFromStreamEx(TStream& stream) {
  Adopt(stReadBlob(stream, false));
}

void TOdcWave::SaveToStreamEx(TStream& stream) const {
  stWriteBlob(stream, DataToWrite(), false);
}

void TOdcWave::LoadCompressedFromStream(TStream& stream) {
  Adopt(stReadBlob(stream, true));
}

void TOdcWave::SaveCompressedToStream(TStream& stream) const {
  stWriteBlob(stream, DataToWrite(), true);
}

void TOdcWave::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { LoadFromStreamEx(stream); },
      [this](TStream& stream) { SaveToStreamEx(stream); }, !GetEmpty() || FStoredWhenEmpty);
}

void stWriteWave(TStream& stream, const TOdcWave& wave, bool compressed) {
  compressed ? wave.SaveCompressedToStream(stream) : wave.SaveToStreamEx(stream);
}

void stReadWave(TStream& stream, TOdcWave& wave, bool compressed) {
  compressed ? wave.LoadCompressedFromStream(stream) : wave.LoadFromStreamEx(stream);
}

bool OdcMMWavePossible() {
  return OdcSystemCalls().CountWaveDevices() != 0;
}

bool OdcGetWaveFileInfo(const WideString& fileName, TOdcWaveInfo& info) {
  if (!FileExists(fileName)) {
    return false;
  }
  TFileStream file(fileName, fmOpenRead);
  return OdcGetWaveStreamInfo(&file, info);
}

}  // namespace tamsenvue
