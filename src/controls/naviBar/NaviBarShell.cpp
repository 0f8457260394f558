/*
 * Holds the shell in use as a bare pointer without owning it: an installed object must stay alive
 * until it is replaced, and gProgram answers when none is installed.
 */
#include "controls/naviBar/NaviBarShell.hpp"

#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/ProgramNaviBarShell.hpp"

namespace ebook {

namespace {
ProgramNaviBarShell gProgram;
NaviBarShell* gInstalled = nullptr;
}  // namespace

NaviBarShell& NaviBarShell::current() { return gInstalled ? *gInstalled : gProgram; }

void NaviBarShell::install(NaviBarShell* shell) { gInstalled = shell; }

}  // namespace ebook
