#include "app/App.h"

int main(int argc, char** argv) {
    return velmo::RunVelmo(argc, argv);
}
