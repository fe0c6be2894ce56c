/*
 * Runs outside programs through GLib and collects their text, turning a failed start or a nonzero
 * status into an exception.
 */
#include "bake/sounds/program.h"

#include <glib.h>

std::string RunProgram(const Words& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // Closing descriptors would make GLib fork the whole bake, which costs more than a run of SoX.
  constexpr auto kFlags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN);
  g_autofree char* output = nullptr;
  g_autofree char* complaints = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, argv.data(), nullptr, kFlags, nullptr, nullptr, &output, &complaints, &status,
                    &error)) {
    throw std::runtime_error(error->message);
  }
  // Error output goes first, so that the first line, quoted in the message below, is a complaint
  // if there is one. Split returns at least one piece, even when nothing was printed.
  const std::string printed = std::string(complaints) + output;
  if (status != 0) throw std::runtime_error(arguments[0] + " failed: " + Split(printed, "\n")[0]);
  return printed;
}

Draft ScratchFile(const std::string& extension) {
  return Draft(std::filesystem::temp_directory_path() / ("sound" + extension));
}
