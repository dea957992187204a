// Activation, the exchange of one command, and the file that keeps the open coupon.
#include "ecf/drivers/dataregis/dataregis.h"

#include "base/arquivos.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "ecf/drivers/dataregis/protocolo.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/tentativas.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using namespace dataregis;

constexpr int pausaAposComando = 100, pausaAposComando03 = 300;
constexpr int pausaDaLeitura = 100;
constexpr int leiturasDoFimDeImpressao = 10;
constexpr const char* imprimindo = "X";

const QString ecf = "ECF", variaveis = "Variaveis", itens = "Itens";
const QString fimDosItens = "*FIM*";
/// Item keys have three digits.
constexpr qsizetype maisItens = 1000;

QString ChaveDoItem(qsizetype indice)
{
    return QString::number(indice).rightJustified(3, '0');
}

QString TextoDoValor(Currency valor)
{
    return FormatarNumero(u"0.####", valor);
}

} // namespace

TVEVaECFDataRegis::TVEVaECFDataRegis(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsDTR_DSR);
    colunas_ = 40;
    modeloStr_ = "DataRegis";
    rfdid_ = "DT";
}

TVEVaECFDataRegis::~TVEVaECFDataRegis()
{
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFDataRegis::Ativar()
{
    if (ativo_)
        return;
    if (!device_->IsSerialPort())
        throw EVEVaECFErro("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
    device_->SetHandShake(hsDTR_DSR);
    TVEVaECFClass::Ativar();
    numVersao_.clear();
    numSerie_.clear();
    numECF_.clear();
    ack_ = 0;
    try {
        if (Versao().isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
        const QString numero = LerDado(Dado::NumECF).trimmed().rightJustified(3, '0', true);
        arqINI_ = !NomeArqINI.isEmpty()
                      ? NomeArqINI
                      : JuntarCaminho(QCoreApplication::applicationDirPath(), "VEVaECFDataRegis" + numero + ".ini");
        LeArqINI();
    } catch (...) {
        Desativar();
        throw;
    }
}

QByteArray TVEVaECFDataRegis::MontaFrame(const QByteArray& cmd)
{
    if (cmd.isEmpty())
        return {};
    return MontaFrameDataRegis(sequencia_.Avancar(), cmd);
}

QByteArray TVEVaECFDataRegis::EnviaComando_ECF(const QByteArray& cmd)
{
    ack_ = 0;
    ComandoEnviado.clear();
    RespostaComando.clear();
    // The status is asked for while waiting on others: a question to the operator there would never end.
    const QScopedValueRollback retentar(Retentar, cmd == pedidoDeStatus ? false : Retentar);
    const QByteArray quadro = MontaFrame(cmd);
    Transmitir(quadro);
    Tentar([this] {
        if (!device_->Sinal(SinalDeEntrada::Cts))
            device_->MudarSinal(SinalDeSaida::Rts, false);
    });
    RecebeResposta();

    const QByteArray& bruta = RespostaComando;
    QByteArray resposta;
    char codigo = semErro;
    if (bruta.size() >= 2) {
        ack_ = quint8(bruta[0]);
        switch (bruta[0]) {
        case EOT: break;
        case dataregis::ACK:
            resposta = ExtraiRespostaDataRegis(bruta);
            codigo = resposta.size() < 6 ? erroIndetectavel : resposta[5];
            break;
        case BS:
            resposta = ExtraiRespostaDataRegis(bruta);
            if (bruta.size() < 5 || bruta[4] != quadro[2])
                codigo = respostaInvalida;
            break;
        default: codigo = respostaInvalida; break; // a byte that is no answer says nothing of the command
        }
    }
    const QString erro = TextoDoErroDataRegis(codigo);
    if (erro.isEmpty()) {
        // The version is known after the first commands only.
        const bool versao03 = numVersao_.endsWith("03");
        Pausar(std::max(IntervaloAposComando, versao03 ? pausaAposComando03 : pausaAposComando));
        return resposta;
    }
    if (codigo == fimDePapel) {
        DoOnErrorSemPapel();
        return resposta;
    }
    throw ErroDaImpressora(ModeloStr(), erro, QString(QChar::fromLatin1(codigo)), quebraLF);
}

void TVEVaECFDataRegis::PedirStatus()
{
    const QByteArray quadro = MontaFrame(pedidoDeStatus);
    device_->Limpar();
    device_->EnviaString(quadro);
}

bool TVEVaECFDataRegis::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    if (retorno.size() < 2 || !retorno.endsWith(CR))
        return false;
    if (retorno.size() == 2) {
        switch (retorno[0]) {
        case dataregis::ACK:
            // The printer numbers the status request after one it never sees.
            MontaFrame(pedidoDeStatus);
            PedirStatus();
            return false;
        case BS: return false;
        default: return true;
        }
    }
    device_->EnviaByte(EOT);
    return retorno.endsWith(QByteArray(1, SUB) + CR);
}

bool TVEVaECFDataRegis::VerificaFimImpressao(Prazo& tempoLimite)
{
    if (!EmLinha(1)) {
        Pausar(pausaDaLeitura);
        return false;
    }
    Tentar([this] { PedirStatus(); });
    QByteArray lido;
    bool completa = false;
    for (int leitura = 0; leitura < leiturasDoFimDeImpressao && !completa; ++leitura) {
        Tentar([&] { lido += device_->LeString(pausaDaLeitura); });
        completa = VerificaFimLeitura(lido, tempoLimite);
    }
    if (!completa)
        return false;
    const QByteArray status = ExtraiRespostaDataRegis(lido);
    return !status.isEmpty() && !status.startsWith(imprimindo);
}

void TVEVaECFDataRegis::Zerar()
{
    itens_.clear();
    totalPago_ = descontoAcrescimo_ = totalAcumulado_ = {};
    GravaArqINI();
}

void TVEVaECFDataRegis::GravaArqINI()
{
    if (numSerie_.isEmpty())
        numSerie_ = LerDado(Dado::NumSerie);
    Ini ini = Ini::Carregar(arqINI_);
    ini.Escrever(ecf, "NumECF", numECF_);
    ini.Escrever(ecf, "NumSerie", numSerie_);
    ini.Escrever(variaveis, "TotalPago", TextoDoValor(totalPago_));
    ini.Escrever(variaveis, "DescontoAcrescimo", TextoDoValor(descontoAcrescimo_));
    ini.Escrever(variaveis, "TotalAcumulado", TextoDoValor(totalAcumulado_));
    ini.ApagarSecao(itens);
    if (totalPago_ != Currency())
        itens_.clear(); // once paid, an item can no longer be cancelled

    // The items make the file's last section, one line each under keys that differ, so they are written after the
    // rest as the INI file itself would write them, with no search of the section for each key.
    QString texto = ini.Texto();
    if (!itens_.isEmpty()) {
        texto += texto.isEmpty() ? QLatin1StringView("[") : QLatin1StringView("\r\n[");
        texto += itens + QLatin1StringView("]\r\n");
        for (qsizetype indice = 0; indice < itens_.size(); ++indice) {
            texto += ChaveDoItem(indice) + '=';
            texto += QString::fromLatin1(itens_[indice]).replace('\r', ' ').replace('\n', ' ');
            texto += QLatin1StringView("\r\n");
        }
    }
    GravarArquivo(arqINI_, Codificar(texto, PaginaDeCodigo::Utf8));
}

void TVEVaECFDataRegis::GravaItemNoArqINI()
{
    // The items are the file's last section, so a new one goes at its end and a long coupon costs no more per item
    // than a short one. The running total waits for the next whole write: activation takes it from the printer.
    QString linha = ChaveDoItem(itens_.size() - 1) + '=' + QString::fromLatin1(itens_.back());
    for (QChar& letra : linha)
        if (letra.unicode() < 0x20)
            letra = ' ';
    AcrescentarAoArquivo(arqINI_, (linha + "\r\n").toUtf8());
}

void TVEVaECFDataRegis::LeArqINI()
{
    itens_.clear();
    descontoAcrescimo_ = totalPago_ = totalAcumulado_ = {};
    const TVEVaECFEstado estado = Estado();
    if (!QFileInfo::exists(arqINI_)) {
        if (estado == estVenda)
            totalAcumulado_ = Subtotal();
        return;
    }
    numECF_ = LerDado(Dado::NumECF);
    numSerie_ = LerDado(Dado::NumSerie);
    Ini ini = Ini::Carregar(arqINI_);
    if (ini.Ler(ecf, "NumECF").trimmed() != numECF_ || ini.Ler(ecf, "NumSerie").trimmed() != numSerie_)
        return; // another printer's
    const auto valor = [&](const QString& chave) {
        return LerCurrency(ini.Ler(variaveis, chave, "0")).value_or(Currency());
    };
    totalPago_ = valor("TotalPago");
    descontoAcrescimo_ = valor("DescontoAcrescimo");
    totalAcumulado_ = valor("TotalAcumulado");
    if (totalAcumulado_ > Currency())
        if (const Currency subtotal = Subtotal(); subtotal != totalAcumulado_)
            totalAcumulado_ = subtotal;
    if (estado == estVenda) {
        for (qsizetype indice = 0; indice < maisItens; ++indice) {
            const QString item = ini.Ler(itens, ChaveDoItem(indice), fimDosItens);
            if (item == fimDosItens)
                break;
            itens_ << item.toLatin1();
        }
    } else {
        ini.ApagarSecao(itens);
        ini.Escrever(variaveis, "TotalAcumulado", "0");
        ini.Gravar(arqINI_);
    }
}

} // namespace velvora::ecf
