// Placeholder until the spine lands.
int main() { return 0; }
