// Empty program that owns the tests' precompiled header (see tests/CMakeLists.txt).
int main() { return 0; }
