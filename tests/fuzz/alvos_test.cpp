#include "fuzz/alvos/alvos.h"

#include <gtest/gtest.h>

namespace velvora::fuzz {
namespace {

// A seed that is refused would leave the fuzzer at the door.
TEST(Leitores, TakeTheirSeedsAndSurviveThemCutShort)
{
    for (const Alvo& alvo : Alvos()) {
        for (const QByteArray& semente : alvo.sementes()) {
            EXPECT_TRUE(alvo.Aceita(semente)) << alvo.nome << ": " << semente.toStdString();
            for (qsizetype tamanho = 0; tamanho < semente.size(); tamanho += 1 + semente.size() / 40)
                EXPECT_NO_THROW(alvo.Aceita(semente.first(tamanho))) << alvo.nome << " cut at " << tamanho;
        }
    }
}

} // namespace
} // namespace velvora::fuzz
