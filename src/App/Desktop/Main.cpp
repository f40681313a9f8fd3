// pirorun: the game as players get it.

#include "App/Desktop/Desktop.h"

int main(int argc, char** argv) {
    return App::RunOnDesktop("pirorun", Zd::Config::BuildSwitches::Release(), argc, argv);
}
