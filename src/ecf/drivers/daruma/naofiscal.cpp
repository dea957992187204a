// Non-fiscal vouchers, cash movements, and the printer's small utilities. The older models have no voucher of their
// own: they register it with ESC 0xD9 and pay it as a coupon.
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using namespace daruma;

constexpr int maximoDoTexto = 619;

QByteArray PrefixoDoBitmap(int indiceBMP)
{
    return indiceBMP > 0 ? "\x1B\x42" + QByteArray::number(indiceBMP) : QByteArray();
}

} // namespace

void TVEVaECFDaruma::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco)
{
    numCupom_.clear();
    subTotal_ = {};
    if (mfd_)
        EnviaComando("\x1C\x46\xDB" + Texto(CPF_CNPJ.trimmed()) + fimDeTexto + Texto(nome.trimmed()) + fimDeTexto +
                     Texto(endereco.trimmed()) + fimDeTexto);
    ret244_.clear();
}

void TVEVaECFDaruma::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs)
{
    if (mfd_)
        EnviaComando("\x1C\x46\xDC" + codCNF.toLatin1() + CampoNumerico(valor, 11, 2) + QByteArray(12, '0'));
    else
        EnviaComando("\x1B\xD9" + codCNF.toLatin1() + QByteArray(13, '0') + CampoNumerico(valor, 12, 2) +
                     SemFimDeTexto(obs).left(40) + fimDeTexto);
    ret244_.clear();
}

void TVEVaECFDaruma::CancelaItemNaoFiscal(int numItem)
{
    EnviaComando("\x1C\x46\xDD" + CampoNumerico(numItem, 3, 0));
}

void TVEVaECFDaruma::SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray&)
{
    if (mfd_)
        EnviaComando("\x1C\x46\xDF" + QByteArray(descontoAcrescimo <= 0 ? "1" : "3") +
                     CampoNumerico(Abs(descontoAcrescimo), 12, 2));
    ret244_.clear();
}

void TVEVaECFDaruma::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor,
                                              const QByteArray& observacao, bool imprimeVinculado)
{
    if (mfd_)
        EnviaComando("\x1C\x46\xE1" + codFormaPagto.toLatin1() + CampoNumerico(valor, 12, 2) +
                     SemFimDeTexto(observacao).left(84) + fimDeTexto);
    else
        EfetuaPagamento(codFormaPagto, valor, observacao, imprimeVinculado, 0);
    ret244_.clear();
}

void TVEVaECFDaruma::FechaNaoFiscal(const QByteArray& observacao, int indiceBMP)
{
    if (mfd_) {
        VerificaIndiceBMP(indiceBMP, observacao);
        QByteArray texto = SemFimDeTexto(observacao);
        texto.replace("\r\n", "\n").replace("\n", "\r\n");
        EnviaComando("\x1C\x46\xE2" + PrefixoDoBitmap(indiceBMP) + texto.left(maximoDoTexto) + fimDeTexto);
    }
    emPagamento_ = false;
    ret244_.clear();
}

void TVEVaECFDaruma::CancelaNaoFiscal()
{
    numCupom_.clear();
    if (mfd_)
        EnviaComando("\x1C\x46\xE5");
    else
        CancelaCupom(0);
    ret244_.clear();
}

void TVEVaECFDaruma::NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto,
                                       const QString& obs, int indiceBMP)
{
    numCupom_.clear();
    VerificaIndiceBMP(indiceBMP, obs.toLatin1());
    TVEVaECF& ecf = Owner();
    ecf.AbreNaoFiscal();
    try {
        ecf.RegistraItemNaoFiscal(codCNF, valor);
        Tentar([&] {
            ecf.SubtotalizaNaoFiscal();
            ecf.EfetuaPagamentoNaoFiscal(codFormaPagto, valor);
        });
        ecf.FechaNaoFiscal(obs, indiceBMP);
    } catch (...) {
        Tentar([&] { ecf.CancelaNaoFiscal(); });
        throw;
    }
}

void TVEVaECFDaruma::MovimentoDeCaixa(char comando, Currency valor, const QString& obs, int indiceBMP)
{
    EnviaComando(QByteArray("\x1C\x46") + comando + CampoNumerico(valor, 11, 2) +
                 (PrefixoDoBitmap(indiceBMP) + Texto(obs)).left(maximoDoTexto) + fimDeTexto);
}

void TVEVaECFDaruma::Sangria(Currency valor, const QString& obs, const QString& descricaoCNF,
                             const QString& descricaoFPG, int indiceBMP)
{
    numCupom_.clear();
    VerificaIndiceBMP(indiceBMP, obs.toLatin1());
    if (mfd_)
        MovimentoDeCaixa(char(0xE3), valor, obs, indiceBMP);
    else
        TVEVaECFClass::Sangria(valor, obs, descricaoCNF, descricaoFPG, indiceBMP);
}

void TVEVaECFDaruma::Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF,
                                const QString& descricaoFPG, int indiceBMP)
{
    numCupom_.clear();
    VerificaIndiceBMP(indiceBMP, obs.toLatin1());
    if (mfd_)
        MovimentoDeCaixa(char(0xEC), valor, obs, indiceBMP);
    else
        TVEVaECFClass::Suprimento(valor, obs, descricaoCNF, descricaoFPG, indiceBMP);
}

void TVEVaECFDaruma::SegundaViaVinculado()
{
    numCupom_.clear();
    EnviaComando("\x1C\x46\xD8");
}

void TVEVaECFDaruma::ReimpressaoVinculado()
{
    numCupom_.clear();
    EnviaComando("\x1C\x46\xD9");
}

void TVEVaECFDaruma::IdentificaOperador(const QString& nome)
{
    const QByteArray operador = Texto(nome, 20).leftJustified(20);
    EnviaComando((mfd_ ? "\x1C\x43\xD1" : "\x1B\xDA\x4F") + operador);
}

void TVEVaECFDaruma::CortaPapel(bool corteParcial)
{
    if (!mfd_ || modelo_ == TVEVaModelosDaruma::fs700L || RetornaInfoECF("113") < "1")
        return TVEVaECFClass::CortaPapel(false);
    QByteArray comando = "\x1C\x4E\xCA";
    if (modelo_ > TVEVaModelosDaruma::fs700L)
        comando += corteParcial ? '\0' : '\x01';
    EnviaComando(comando);
    Pausar(100);
}

bool TVEVaECFDaruma::DecodificaTexto(char operacao, const QString& texto, QString& resposta)
{
    if (!mfd_)
        throw EVEVaECFErro("A Impressora não suporta este comando ! ");
    bool numero = false;
    int versao = numVersao_.toInt(&numero);
    if (!numero)
        versao = -1;
    const bool permitido =
        ((modelo_ == TVEVaModelosDaruma::fs600 || modelo_ == TVEVaModelosDaruma::fs600USB) && versao > 10400) ||
        ((modelo_ == TVEVaModelosDaruma::fs700L || modelo_ == TVEVaModelosDaruma::fs700H ||
          modelo_ == TVEVaModelosDaruma::fs700M) &&
         versao > 10000);
    if (!permitido)
        throw EVEVaECFErro("Versão do Firmeware da Impressora não suporta este comando ! ");
    QByteArray recebida = EnviaComando("\x1C\x46\xF4" + QByteArray(1, operacao) + Texto(texto) + fimDeTexto, 10);
    recebida.remove(0, 9);
    recebida.chop(3);
    resposta = DecodificarPaginaDeCodigoECF(recebida);
    return !(operacao == 'V' && resposta == "0");
}

} // namespace velvora::ecf
