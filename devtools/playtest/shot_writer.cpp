#include "playtest/shot_writer.h"

#include "playtest/script.h"

namespace {

void Write(Pixels shot, std::filesystem::path file) {
  std::filesystem::create_directories(file.parent_path());
  if (!shot.SavePng(file)) throw PlayFailure("cannot write " + file.string());
}

}  // namespace

void ShotWriter::Save(Pixels shot, std::filesystem::path file) {
  Wait();
  saving_ = std::async(std::launch::async, Write, std::move(shot), std::move(file));
}

void ShotWriter::Wait() {
  if (saving_.valid()) saving_.get();
}
