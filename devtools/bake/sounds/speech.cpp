#include "bake/sounds/speech.h"

#include <iomanip>
#include <sstream>

#include "bake/sounds/program.h"
#include "bake/sounds/sox.h"

namespace {

// Spoken slowly and then played faster, the voice sounds younger, with none of a pitch shifter's warble.
constexpr char kVoice[] = R"(
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (append hts_engine_params '(("-r" 0.75))))
)";
constexpr char kBrightening[] = "speed 1.1 highpass 90 treble 3";

}  // namespace

Wave Speak(const std::string& words) {
  const Draft script = ScratchFile(".scm"), speech = ScratchFile(".wav");
  std::ostringstream scheme;
  scheme << kVoice << "(utt.save.wave (SynthText " << std::quoted(words) << ") " << speech.File()
         << " 'riff)\n";
  WriteFile(script.File(), scheme.view());
  // Setting up the default heap takes five times as long as speaking.
  RunProgram({"festival", "--heap", "500000", "--batch", script.File().string()});
  return Filter(LoadWave(speech.File(), 1), WordsOf(kBrightening));
}
