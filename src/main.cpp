#include <cstdio>
int main() { std::puts("quintar"); return 0; }
