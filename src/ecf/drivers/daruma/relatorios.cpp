// The X reading and the Z reduction, management reports and linked vouchers.
#include "base/datas.h"
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using namespace daruma;

constexpr qsizetype maximoPorComando = 619;
constexpr int extendidoCupomAberto = 78;

/// The formatting sequences that a reading taken as text carries.
const QByteArrayList& ComandosDeImpressao()
{
    static const QByteArrayList comandos = [] {
        QByteArrayList lista{QByteArray(1, '\0'),
                             "\x03",
                             "\x0E",
                             "\x0F",
                             "\x12",
                             "\x14",
                             "\x16",
                             "\x1B\x0E",
                             "\x1B\x0F",
                             "\x1B\x57\x30",
                             "\x1B\x57\x31",
                             "\x1B\x47\x30",
                             "\x1B\x47\x31",
                             {"\x1B\x45\x00", 3},
                             "\x1B\x45\x01",
                             {"\x1B\x2D\x00", 3},
                             "\x1B\x2D\x01",
                             {"\x1B\x2E\x00", 3},
                             "\x1B\x2E\x01",
                             {"\x1B\x2A\x00", 3},
                             "\x1B\x2A\x01",
                             "\x1B\x40\x18",
                             "\x1B\x40"};
        std::ranges::stable_sort(lista, std::greater{}, &QByteArray::size);
        return lista;
    }();
    return comandos;
}

QByteArray TextoDaZ(const QDateTime& momento)
{
    return FormatarDataHora(momento, u"ddmmyyhhnnss").toLatin1();
}

} // namespace

QByteArray TVEVaECFDaruma::SemComandosDeImpressao(QByteArray texto) const
{
    for (const QByteArray& comando : ComandosDeImpressao())
        texto.replace(comando, "");
    return texto;
}

void TVEVaECFDaruma::LeituraX()
{
    numCupom_.clear();
    AguardaImpressao = true;
    if (mfd_)
        EnviaComando("\x1C\x46\xEB"
                     "0");
    else
        EnviaComando(FS2000() ? "\x1B\xFA" : "\x1B\xCF", 40);
    ret244_.clear();
}

QStringList TVEVaECFDaruma::LeituraXSerial()
{
    numCupom_.clear();
    if (!mfd_)
        return {};
    const QStringList linhas = LinhasDaLeitura("\x1C\x46\xEB"
                                               "1",
                                               10);
    ret244_.clear();
    return linhas;
}

void TVEVaECFDaruma::ReducaoZ(const QDateTime& dataHora)
{
    numCupom_.clear();
    const QByteArray momento = TextoDaZ(dataHora.isValid() ? dataHora : Owner().DataHora());
    AguardaImpressao = true;
    if (mfd_)
        EmitirReducaoZ(momento, false);
    else
        EnviaComando((FS2000() ? "\x1B\xFC" : "\x1B\xD0") + momento, 180);
    ret244_.clear();
}

/// A coupon left open stops the reduction: it is cancelled, and the reduction tried once more.
void TVEVaECFDaruma::EmitirReducaoZ(const QByteArray& momento, bool cancelouCupom)
{
    try {
        EnviaComando("\x1C\x46\xEA" + momento, 15);
    } catch (const EVEVaECFErro& erro) {
        if (cancelouCupom || erro.Codigo() != QString::number(extendidoCupomAberto))
            throw;
        CancelaCupom(0);
        AguardaImpressao = true;
        EmitirReducaoZ(momento, true);
    }
}

void TVEVaECFDaruma::AbreRelatorioGerencial(int indice)
{
    numCupom_.clear();
    AguardaImpressao = true;
    const QString numero = QString::number(std::max(indice, 0)).rightJustified(2, '0');
    if (mfd_) {
        if (indice <= 0) {
            EnviaComando("\x1C\x46\xE6"
                         "01",
                         5);
        } else {
            if (!AchaRGIndice(numero))
                throw EVEVaECFErro("Relatório Gerencial: " + numero + " não foi cadastrado.");
            EnviaComando("\x1C\x46\xE6" + numero.toLatin1(), 5);
        }
        tipoRel_ = 'G';
    } else {
        EnviaComando(FS2000() ? "\x1B\xD6" : "\x1B\xD3", 30);
    }
}

void TVEVaECFDaruma::LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP)
{
    const int colunas = std::max(Colunas(), 1);
    QByteArray texto;
    for (const QByteArray& parte : QuebrarBytes(SemFimDeTexto(linha).replace("\r\n", "\n"), colunas))
        texto += parte + '\n';
    if (!mfd_) {
        const QByteArray comando = FS2000() ? "\x1B\xD7" : "\x1B\xD5";
        for (const QByteArray& parte : texto.split('\n').mid(0, texto.count('\n')))
            EnviaComando(comando + parte + '\n');
        return;
    }
    VerificaIndiceBMP(indiceBMP, linha);
    if (tipoRel_ != 'G' && tipoRel_ != 'V') {
        const QByteArray documento = RetornaInfoECF("056");
        tipoRel_ = documento == "4" ? 'G' : documento == "3" ? 'V' : ' ';
    }
    while (!texto.isEmpty()) {
        qsizetype tamanho = texto.size();
        if (tamanho > maximoPorComando)
            tamanho = texto.left(maximoPorComando).lastIndexOf('\n') + 1;
        if (tamanho == 0)
            tamanho = colunas;
        QByteArray trecho = texto.left(tamanho);
        const int espera = int(trecho.count('\n') / 4);
        if (indiceBMP > 0)
            trecho.prepend("\x1B\x42" + QByteArray::number(indiceBMP));
        AguardaImpressao = espera > 3;
        EnviaComando((tipoRel_ == 'V' ? "\x1C\x46\xD5" : "\x1C\x46\xE7") + trecho + fimDeTexto, espera);
        // A full line needs no line break of its own: the printer moves on by itself.
        if (tamanho == colunas && !texto.left(tamanho).endsWith('\n') && texto.mid(tamanho, 1) == "\n")
            ++tamanho;
        texto.remove(0, tamanho);
    }
}

void TVEVaECFDaruma::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto,
                                        const QString& codComprovanteNaoFiscal, Currency valor)
{
    numCupom_.clear();
    const QByteArray coo = COO.trimmed().rightJustified(6, '0').toLatin1();
    const QByteArray quanto = CampoNumerico(valor, 12, 2);
    AguardaImpressao = true;
    if (mfd_) {
        QString forma = codFormaPagto.trimmed();
        if (!forma.isEmpty() && std::ranges::all_of(forma, [](QChar letra) { return letra.isLetter(); }))
            forma = QString::number(forma[0].toUpper().unicode() - 'A' + 1).rightJustified(2, '0');
        EnviaComando("\x1C\x46\xD4" + forma.toLatin1() + "01" + coo + quanto + DadosDoConsumidor());
        Consumidor.SetEnviado(true);
        tipoRel_ = 'V';
        return;
    }
    if (FS2000())
        return void(EnviaComando("\x1B\xD5" + codFormaPagto.toLatin1() + coo + quanto, 8));

    const TVEVaECFFormaPagamento* forma = AchaFPGIndice(codFormaPagto);
    if (!forma)
        throw EVEVaECFErro("Forma de Pagamento: " + codFormaPagto + " não foi cadastrada.");
    const TVEVaECFComprovanteNaoFiscal* vinculado = nullptr;
    if (!codComprovanteNaoFiscal.isEmpty()) {
        vinculado = AchaCNFVincIndice(codComprovanteNaoFiscal);
        if (!vinculado)
            throw EVEVaECFErro("Comprovante NÃO Fiscal Vinculado: " + codComprovanteNaoFiscal + " não cadastrado.");
    } else {
        vinculado = AchaCNFVincDescricao(forma->Descricao);
        if (!vinculado)
            throw EVEVaECFErro("Não existe nenhum Comprovante NÃO Fiscal Vinculado com a Descrição: " +
                               forma->Descricao);
    }
    AguardaImpressao = true;
    EnviaComando("\x1B\xDB" + vinculado->Indice.toLatin1() + forma->Indice.toLatin1() + coo + quanto, 8);
}

void TVEVaECFDaruma::FechaRelatorio()
{
    if (mfd_) {
        const QByteArray documento = RetornaInfoECF("056").trimmed();
        if (documento == "2")
            EnviaComando("\x1C\x46\xE2", 8);
        else if (documento == "3")
            EnviaComando("\x1C\x46\xD6", 8);
        else if (documento == "4")
            EnviaComando("\x1C\x46\xE8", 8);
        tipoRel_ = ' ';
    } else if (FS2000()) {
        const char fase = Resposta(EnviaComando("\x1B\xEB")).Byte(7);
        if (fase >= '2' && fase <= '5') {
            AguardaImpressao = true;
            EnviaComando("\x1B\xD8", 8);
        }
    } else {
        const char fase = Resposta(EnviaComando("\x1B\xEF")).Byte(8);
        if (fase == '0' || fase == '3') {
            AguardaImpressao = true;
            EnviaComando("\x1B\xD4", 8);
        }
    }
}

} // namespace velvora::ecf
