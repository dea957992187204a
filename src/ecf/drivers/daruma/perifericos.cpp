// The drawer, and the settings of summer time, rounding and needle impact.
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/kit/espera_temporaria.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

/// ESC 0xE4 carries forty settings; an 'X' leaves one as it is.
constexpr int configuracoes = 40;
constexpr int posicaoDoArredondamento = 5, posicaoDoHorarioDeVerao = 6, posicaoDoImpacto = 14;

} // namespace

void TVEVaECFDaruma::MudarConfiguracao(int posicao, char valor)
{
    QByteArray parametros(configuracoes, 'X');
    parametros[posicao - 1] = valor;
    EnviaComando("\x1B\xE4" + parametros);
}

void TVEVaECFDaruma::AbreGaveta()
{
    const EsperaTemporaria semPerguntar(*this, TimeOut(), false);
    Tentar([this] {
        EnviaComando("\x1B\x70"
                     "000");
    });
    Tentar([this] { EnviaComando("\x1B\xE6", 5); });
}

void TVEVaECFDaruma::MudaHorarioVerao()
{
    MudaHorarioVerao(!HorarioVerao());
}

void TVEVaECFDaruma::MudaHorarioVerao(bool horarioVerao)
{
    const char flag = horarioVerao ? '1' : '0';
    if (modelo_ < TVEVaModelosDaruma::fs600)
        MudarConfiguracao(posicaoDoHorarioDeVerao, flag);
    else
        EnviaComando(QByteArray("\x1C\x43\xC8") + flag);
}

void TVEVaECFDaruma::MudaArredondamento(bool arredondar)
{
    MudarConfiguracao(posicaoDoArredondamento, arredondar ? '1' : '0');
    arredonda_ = ' ';
}

void TVEVaECFDaruma::ImpactoAgulhas(int nivelForca)
{
    if (!mfd_)
        MudarConfiguracao(posicaoDoImpacto, nivelForca < 3 ? '0' : '2');
}

} // namespace velvora::ecf
