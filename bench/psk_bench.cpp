// Times our passphrase-to-PSK mapping against OpenSSL's PBKDF2-HMAC-SHA1 on the same inputs,
// in one process, and prints both medians and the ratio ours/OpenSSL.
#include "common/sha1.h"
#include "common/sha1_compress.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// An odd count gives Median one true middle sample: 21 / 2 is index 10, with ten samples on either
// side of it.
constexpr int kRounds = 21;
constexpr int kDerivationsPerRound = 20;

const char kPassphrase[] = "ThisIsAPassword";
const unsigned char kSsid[] = "ThisIsASSID";
// sizeof counts the terminating zero, which must not enter the derivation, hence the minus one: 16
// - 1 = 15 here and 12 - 1 = 11 for the SSID. This works because both are arrays; on a pointer
// sizeof would give the pointer's size.
const int kPassphraseLength = sizeof kPassphrase - 1;
const int kSsidLength = sizeof kSsid - 1;

template <typename Derive> double MicrosecondsPerDerivation(Derive derive) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kDerivationsPerRound; ++i)
        derive();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kDerivationsPerRound;
}

// Takes a copy, so sorting leaves the caller's samples in round order. The vector must not be
// empty, since index 0 would then lie past its end.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    unsigned char ours[kPskSize], theirs[kPskSize];
    auto deriveOurs = [&] {
        DerivePskFromPassphrase(kPassphrase, kPassphraseLength, kSsid, kSsidLength, ours);
    };
    auto deriveOpenSsl = [&] {
        PKCS5_PBKDF2_HMAC_SHA1(kPassphrase, kPassphraseLength, kSsid, kSsidLength, kPskIterations, kPskSize,
                               theirs);
    };
    // One untimed run of each fills both buffers for the comparison, so no times are printed for
    // derivations that disagree, and first-call costs stay out of the rounds.
    deriveOurs();
    deriveOpenSsl();
    if (std::memcmp(ours, theirs, kPskSize) != 0) {
        std::printf("MISMATCH: the two derivations differ\n");
        return 1;
    }

    std::vector<double> oursTimes, openSslTimes;
    for (int round = 0; round < kRounds; ++round) { // interleaved, so drift hits both alike
        oursTimes.push_back(MicrosecondsPerDerivation(deriveOurs));
        openSslTimes.push_back(MicrosecondsPerDerivation(deriveOpenSsl));
    }
    const double oursMedian = Median(oursTimes), openSslMedian = Median(openSslTimes);
    std::printf("compression: %s\n", Sha1CpuHasShaExtensions() ? "SHA extensions" : "portable");
    std::printf("ours:    %9.1f us per derivation (median of %d)\n", oursMedian, kRounds);
    std::printf("OpenSSL: %9.1f us per derivation (median of %d)\n", openSslMedian, kRounds);
    std::printf("ratio ours/OpenSSL: %.2f\n", oursMedian / openSslMedian);
    return 0;
}
