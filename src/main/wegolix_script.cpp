// The scripted runner: plays the real program without a display (placeholder).
int main() { return 0; }
