// The smallest module a page can load: the baseline of the start-up figure.
int main() {
    return 0;
}
