// The scoped time-out of a probe, on the Daruma's model detection: one second, and no question to the operator.
#include "ecf/ecf.h"
#include "ecf/kit/espera_temporaria.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

using namespace test;

TEST(Kit, AProbesTimeOutAndRetryLastOnlyItsScope)
{
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    TVEVaECF ecf(relogio, prompts);
    TVEVaECFClass& driver = ecf.ECF();
    driver.SetTimeOut(7);
    driver.Retentar = true;
    try {
        const EsperaTemporaria sonda(driver, 1, false);
        EXPECT_EQ(driver.TimeOut(), 1);
        EXPECT_FALSE(driver.Retentar);
        throw EVEVaECFTimeOut("sem resposta");
    } catch (const EVEVaECFTimeOut&) {
    }
    EXPECT_EQ(driver.TimeOut(), 7);
    EXPECT_TRUE(driver.Retentar);
    {
        const EsperaTemporaria soTempo(driver, 1);
        EXPECT_TRUE(driver.Retentar);
    }
    EXPECT_EQ(driver.TimeOut(), 7);
}

} // namespace
} // namespace velvora::ecf
