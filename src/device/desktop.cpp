/*
 * Hands pages and pictures to the desktop's own programs and looks for a network link. Launches
 * return at once and their outcome comes through a callback, in which a program that did not start
 * and one that exited with an error are both false. In a scripted run every launch therefore ends
 * in its failure branch.
 */
#include "device/desktop.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "device/notice.h"
#include "device/outside_program.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace {

void Open(const std::string& target, Callback<bool> onEnded) {
  RunOutsideProgram({"xdg-open", target}, std::move(onEnded));
}

std::vector<std::string> MailCommand(const std::string& subject, const std::string& body,
                                     const std::string& file) {
  std::vector<std::string> command = {"xdg-email", "--attach", file};
  // It takes an empty text for a missing one, and fails.
  if (!subject.empty()) command.insert(command.end(), {"--subject", subject});
  if (!body.empty()) command.insert(command.end(), {"--body", body});
  return command;
}

}  // namespace

void OpenAddress(const std::string& address) {
  const bool isWebAddress = address.find("://") != std::string::npos;
  Open(isWebAddress ? address : AssetPath(address).string(), Unowned([](bool opened) {
         if (!opened) ShowNotice("The page could not be opened.");
       }));
}

void SharePicture(const std::string& subject, const std::string& message,
                  const std::filesystem::path& picture, Callback<bool> onEnded) {
  // An absolute path cannot be taken for an option.
  const std::string file = std::filesystem::absolute(picture);
  // The callback passes to the second attempt only if mailing failed, so onEnded is called once
  // either way.
  RunOutsideProgram(MailCommand(subject, message, file),
                    Unowned([file, onEnded](bool mailed) { mailed ? onEnded(true) : Open(file, onEnded); }));
}

void Vibrate() { Log("Vibrate"); }

bool HasNetworkLink() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // The guard is made only after getifaddrs has succeeded, and frees the whole list on both
  // returns below.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // The loopback link runs even on a machine with no network, so it does not count.
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}
