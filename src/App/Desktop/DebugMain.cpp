// pirorun-debug: the same game with its debug tools.

#include "App/Desktop/Desktop.h"

int main(int argc, char** argv) {
    return App::RunOnDesktop("pirorun-debug", Zd::Config::BuildSwitches::Debug(), argc, argv);
}
