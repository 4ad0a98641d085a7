// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The program started with nothing but a home and a display (env -i HOME=... DISPLAY=...), as a
// bare X session or a script starts it: no session bus is named, and it must start none. The
// window runs on a real X server (Xvfb), where the accessibility bridge asks for the bus, and
// ends with the X session.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool isProgram(const char* path) {
  return access(path, X_OK) == 0;
}

// Starts `arguments` with exactly `environment`, its standard input empty and its output in
// `output`; `keep` is a descriptor handed to it as descriptor 3. Returns the process id or -1.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const fs::path& folder, const fs::path& output, int keep = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (keep >= 0)
    posix_spawn_file_actions_adddup2(&actions, keep, 3);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : environment)
    envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit status of pid once it ends within `limit`, else none (it is then killed).
std::optional<int> waitFor(pid_t pid, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  int status = 0;
  while (Clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return std::nullopt;
}

// An X server of the test's own, on the first free display.
class XServer {
 public:
  explicit XServer(const fs::path& log) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
      return;
    pid_ = spawn(
        {"/usr/bin/Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1366x768x24"},
        {"PATH=/usr/bin:/bin"}, "/", log, ends[1]);
    close(ends[1]);
    std::string number;
    pollfd wanted{ends[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&wanted, 1, 30000) > 0 && read(ends[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(ends[0]);
    if (!number.empty())
      display_ = ":" + number;
  }
  ~XServer() { stop(); }
  // Ends the server, as the end of an X session does: its clients end with it.
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitFor(pid_, std::chrono::seconds(10));
    }
    pid_ = -1;
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  pid_t pid() const { return pid_; }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The first top-level window shown on the screen, or none.
std::optional<xcb_window_t> shownWindow(xcb_connection_t* connection, xcb_window_t root) {
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
  if (tree == nullptr)
    return std::nullopt;
  std::optional<xcb_window_t> shown;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree) && !shown; ++i) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, children[i]), nullptr);
    if (attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
        attributes->override_redirect == 0)
      shown = children[i];
    std::free(attributes);
  }
  std::free(tree);
  return shown;
}

// Whether the program's window is shown on the display.
bool windowShown(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  bool shown = false;
  if (xcb_connection_has_error(connection) == 0) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    shown = shownWindow(connection, root).has_value();
  }
  xcb_disconnect(connection);
  return shown;
}

// The processes whose parent is this one, but `except`: what a child left running, handed to
// this process when it ended (it is the subreaper of what it starts).
std::vector<std::string> leftChildren(pid_t except) {
  std::vector<std::string> left;
  std::error_code error;
  for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::ifstream file(it->path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    const auto open = stat.find('(');
    if (close == std::string::npos || open == std::string::npos)
      continue;
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    const pid_t pid = std::stoi(name);
    if (parent != getpid() || pid == except)
      continue;
    left.push_back(stat.substr(open + 1, close - open - 1));
    // Ended here, not left running: the test's own reaping.
    if (state != 'Z')
      kill(pid, SIGTERM);
    waitFor(pid, std::chrono::seconds(5));
  }
  return left;
}

std::vector<std::string> entriesOf(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries.push_back(fs::relative(entry.path(), folder).string());
  return entries;
}

struct BusCase {
  const char* name;
  std::optional<std::string> address;  // DBUS_SESSION_BUS_ADDRESS, when set at all
};

class NoSessionBus : public testing::TestWithParam<BusCase> {};

TEST_P(NoSessionBus, TheWindowStartsNoneAndLeavesNothing) {
  // Without these nothing would be started in the first place: the test would prove nothing.
  ASSERT_TRUE(isProgram("/usr/bin/Xvfb")) << "Xvfb is missing: run scripts/setup";
  ASSERT_TRUE(isProgram("/usr/bin/dbus-launch")) << "dbus-launch is missing: run scripts/setup";
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  testing_support::TempDir temp;
  const fs::path home = temp.makeDir("home");
  const fs::path work = temp.makeDir("work");
  XServer server(temp.path() / "xvfb.log");
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";

  std::vector<std::string> environment{"HOME=" + home.string(), "DISPLAY=" + server.display()};
  if (GetParam().address)
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + *GetParam().address);
  const fs::path output = temp.path() / "thermalog.log";
  const pid_t program = spawn({THERMALOG_BINARY}, environment, work, output);
  ASSERT_GT(program, 0);
  const auto end = Clock::now() + std::chrono::seconds(60);
  bool shown = false;
  while (!(shown = windowShown(server.display())) && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The session ends once the deferred start (2 s after the window is made) has run.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const pid_t serverPid = server.pid();
  server.stop();
  const std::optional<int> status = waitFor(program, std::chrono::seconds(30));
  std::ifstream log(output);
  const std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(shown) << "no window was shown\n" << said;
  EXPECT_TRUE(status.has_value()) << "the program did not end with its X session\n" << said;

  EXPECT_EQ(entriesOf(home), std::vector<std::string>());
  EXPECT_EQ(leftChildren(serverPid), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Bus, NoSessionBus,
                         testing::Values(BusCase{"Unset", std::nullopt},
                                         BusCase{"Empty", std::string()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
