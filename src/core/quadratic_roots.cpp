/*
 * Counts the real roots from an exact integer discriminant, so the test for a double root is free
 * of rounding; a result of 0 writes neither output, 1 only root1.
 */
#include <rastrelle/geometry.h>

#include <cmath>

int Equation(int a, int b, int c, double& root1, double& root2) {
    // b^2 - 4ac needs 66 bits for the extreme arguments.
    const __int128 discriminant = static_cast<__int128>(b) * b - static_cast<__int128>(4) * a * c;
    const double twoA = 2.0 * a;
    if (discriminant < 0) return 0;
    if (discriminant == 0) {
        root1 = b / twoA;
        return 1;
    }
    const double root = std::sqrt(static_cast<double>(discriminant));
    root1 = (b + root) / twoA;
    root2 = (b - root) / twoA;
    return 2;
}
