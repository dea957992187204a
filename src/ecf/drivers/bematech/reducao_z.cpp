// The figures of the last Z. The printers with a detail memory give them all in one reply to "X"; the older ones
// give fewer, in the reply to ">7", and the counters come from their registers.
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using enum Formato;
using Z = TVEVaECFDadosRZ;

constexpr int digitosDoValor = 14;
constexpr int digitosDoContador = 4;

/// Digits from `inicio` to `fim`, both counted from 1 in the reply's digits.
constexpr Onde Digitos(const char* consulta, int inicio, int fim, Formato formato)
{
    return {.consulta = consulta, .campo = 0, .formato = formato, .posicao = inicio, .tamanho = fim - inicio + 1};
}

constexpr CampoDaZ reducaoMFD[] = {
    {&Z::CRO, Digitos(consultaUltimaZBematech, 3, 6, Inteiro)},
    {&Z::CRZ, Digitos(consultaUltimaZBematech, 7, 10, Inteiro)},
    {&Z::COO, Digitos(consultaUltimaZBematech, 11, 16, Inteiro)},
    {&Z::GNF, Digitos(consultaUltimaZBematech, 17, 22, Inteiro)},
    {&Z::CCF, Digitos(consultaUltimaZBematech, 23, 28, Inteiro)},
    {&Z::GRG, Digitos(consultaUltimaZBematech, 29, 34, Inteiro)},
    {&Z::CFD, Digitos(consultaUltimaZBematech, 35, 40, Inteiro)},
    {&Z::GNFC, Digitos(consultaUltimaZBematech, 41, 44, Inteiro)},
    {&Z::CFC, Digitos(consultaUltimaZBematech, 45, 48, Inteiro)},
    {&Z::CDC, Digitos(consultaUltimaZBematech, 289, 292, Inteiro)},
    {&Z::NCN, Digitos(consultaUltimaZBematech, 293, 296, Inteiro)},
    {&Z::CCDC, Digitos(consultaUltimaZBematech, 297, 300, Inteiro)},
    {&Z::ValorGrandeTotal, Digitos(consultaUltimaZBematech, 301, 318, GrandeTotal)},
    {&Z::IsentoICMS, Digitos(consultaUltimaZBematech, 543, 556, Valor)},
    {&Z::NaoTributadoICMS, Digitos(consultaUltimaZBematech, 557, 570, Valor)},
    {&Z::SubstituicaoTributariaICMS, Digitos(consultaUltimaZBematech, 571, 584, Valor)},
    {&Z::IsentoISSQN, Digitos(consultaUltimaZBematech, 585, 598, Valor)},
    {&Z::NaoTributadoISSQN, Digitos(consultaUltimaZBematech, 599, 612, Valor)},
    {&Z::SubstituicaoTributariaISSQN, Digitos(consultaUltimaZBematech, 613, 626, Valor)},
    {&Z::DescontoICMS, Digitos(consultaUltimaZBematech, 627, 640, Valor)},
    {&Z::DescontoISSQN, Digitos(consultaUltimaZBematech, 641, 654, Valor)},
    {&Z::AcrescimoICMS, Digitos(consultaUltimaZBematech, 655, 668, Valor)},
    {&Z::AcrescimoISSQN, Digitos(consultaUltimaZBematech, 669, 682, Valor)},
    {&Z::CancelamentoICMS, Digitos(consultaUltimaZBematech, 683, 696, Valor)},
    {&Z::CancelamentoISSQN, Digitos(consultaUltimaZBematech, 697, 710, Valor)},
    {&Z::DescontoOPNF, Digitos(consultaUltimaZBematech, 1131, 1144, Valor)},
    {&Z::AcrescimoOPNF, Digitos(consultaUltimaZBematech, 1145, 1158, Valor)},
    {&Z::CancelamentoOPNF, Digitos(consultaUltimaZBematech, 1159, 1172, Valor)},
};

constexpr CampoDaZ reducaoAntiga[] = {
    {&Z::ValorGrandeTotal, Digitos(consultaTotaisDoDiaBematech, 3, 20, GrandeTotal)},
    {&Z::CancelamentoICMS, Digitos(consultaTotaisDoDiaBematech, 21, 34, Valor)},
    {&Z::DescontoICMS, Digitos(consultaTotaisDoDiaBematech, 35, 48, Valor)},
    {&Z::IsentoICMS, Digitos(consultaTotaisDoDiaBematech, 337, 350, Valor)},
    {&Z::NaoTributadoICMS, Digitos(consultaTotaisDoDiaBematech, 351, 364, Valor)},
    {&Z::SubstituicaoTributariaICMS, Digitos(consultaTotaisDoDiaBematech, 365, 378, Valor)},
    {&Z::COO, Digitos(consultaTotaisDoDiaBematech, 569, 574, Inteiro)},
    {&Z::AcrescimoICMS, Digitos(consultaTotaisDoDiaBematech, 589, 602, Valor)},
};

struct Disposicao {
    const char* consulta;
    int aliquotas; ///< where the sixteen rates' totals begin
    int movimento; ///< ddmmyy
};

constexpr Disposicao dispostaMFD{consultaUltimaZBematech, 319, 1237};
constexpr Disposicao dispostaAntiga{consultaTotaisDoDiaBematech, 113, 583};

// On the printers with a detail memory withdrawal and supply stand apart from the other vouchers, in totals and in
// counters alike. On the older ones all come in one run.
constexpr int totaisDaSangriaEDoSuprimento = 1103, totaisDosComprovantesMFD = 711;
constexpr int contadoresDaSangriaEDoSuprimento = 161, contadoresDosComprovantes = 49;
constexpr int contadoresDosRelatorios = 169;
constexpr int totaisDosComprovantesAntigos = 379;

/// The block, counted from 0, of `tamanho` digits after `inicio`.
Resposta Bloco(const QByteArray& digitos, int inicio, int bloco, int tamanho)
{
    return Resposta(digitos).Trecho(inicio + bloco * tamanho, tamanho);
}

/// Withdrawal and supply are blocks 0 and 1; voucher n is block n + 1.
int BlocoDoComprovante(const TVEVaECFComprovanteNaoFiscal& comprovante, int posicao)
{
    bool numero = false;
    const int indice = comprovante.Indice.toInt(&numero);
    return numero ? indice + 1 : posicao;
}

} // namespace

std::span<const CampoDaZ> TVEVaECFBematech::TabelaDaZ(bool comMFD)
{
    return comMFD ? std::span<const CampoDaZ>(reducaoMFD) : std::span<const CampoDaZ>(reducaoAntiga);
}

QString TVEVaECFBematech::DadosUltimaReducaoZ()
{
    descritores_.reducaoZ = TabelaDaZ(mfd_);
    Tentar([this] { CarregaComprovantesNaoFiscais(); });
    if (mfd_)
        Tentar([this] { CarregaRelatoriosGerenciais(); });
    return TVEVaECFClass::DadosUltimaReducaoZ();
}

void TVEVaECFBematech::CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos)
{
    const Disposicao& disposta = mfd_ ? dispostaMFD : dispostaAntiga;
    const QByteArray digitos = campos(disposta.consulta).value(0);

    z.DataDoMovimento = Resposta(digitos).Trecho(disposta.movimento, 6).Data(u"ddmmyy");
    if (mfd_) {
        Tentar([&] { z.DataHoraEmissao = Owner().DataHoraUltimaReducaoZ(); });
    } else {
        z.CRO = Owner().LerContador(Dado::NumCRO);
        z.CRZ = Owner().LerContador(Dado::NumCRZ);
    }

    int posicao = 0;
    for (TVEVaECFAliquota aliquota : Aliquotas()) {
        aliquota.Total = Bloco(digitos, disposta.aliquotas, posicao++, digitosDoValor).Valor();
        z.AdicionaAliquota(aliquota);
    }

    posicao = 0;
    for (TVEVaECFComprovanteNaoFiscal comprovante : ComprovantesNaoFiscais()) {
        const int bloco = BlocoDoComprovante(comprovante, posicao++);
        if (mfd_) {
            const bool caixa = bloco < 2;
            comprovante.Total = (caixa ? Bloco(digitos, totaisDaSangriaEDoSuprimento, bloco, digitosDoValor)
                                       : Bloco(digitos, totaisDosComprovantesMFD, bloco - 2, digitosDoValor))
                                    .Valor();
            comprovante.Contador =
                int((caixa ? Bloco(digitos, contadoresDaSangriaEDoSuprimento, bloco, digitosDoContador)
                           : Bloco(digitos, contadoresDosComprovantes, bloco - 2, digitosDoContador))
                        .Inteiro());
        } else {
            comprovante.Total = Bloco(digitos, totaisDosComprovantesAntigos, bloco, digitosDoValor).Valor();
        }
        z.TotalizadoresNaoFiscais.push_back(comprovante);
    }

    if (mfd_) {
        for (TVEVaECFRelatorioGerencial relatorio : RelatoriosGerenciais()) {
            const int bloco = relatorio.Indice.toInt() - 1;
            if (bloco >= 0)
                relatorio.Contador = int(Bloco(digitos, contadoresDosRelatorios, bloco, digitosDoContador).Inteiro());
            z.RelatorioGerencial.push_back(relatorio);
        }
    }
}

} // namespace velvora::ecf
