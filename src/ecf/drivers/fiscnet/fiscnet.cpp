// Activation, and the exchange of one command: the frame, the reply that ends with "}", its return code.
#include "ecf/drivers/fiscnet/fiscnet.h"

#include "base/numeros.h"
#include "ecf/drivers/fiscnet/tags.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/tentativas.h"

#include <QScopeGuard>

namespace velvora::ecf {
namespace {

constexpr int baudDeFabrica = 115200;
constexpr int colunasDeFabrica = 57;

/// The return codes by which the printer says that its paper has run out.
constexpr int semPapel[] = {7003, 7004, 15011};

/// The models that print 48 columns, as the printers name them; any piece of this text matches.
constexpr QStringView modelosDe48Colunas = u"X5|3202DT|ELGIN FIT|ELGIN K|URANO/1FIT LOGGER|ZPM/1FIT LOGGER";

} // namespace

TVEVaECFFiscNET::TVEVaECFFiscNET(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsRTS_CTS);
    device_->SetBaud(baudDeFabrica);
    device_->SetParity(pEven);
    modeloStr_ = "FiscNET";
    PaginaDeCodigo = 850;
    colunas_ = colunasDeFabrica;
    mfd_ = termica_ = identificaConsumidorRodape_ = true;
    descritores_ = Tabelas();
    // A cash movement goes on without its subtotal and payment, which some firmwares refuse there, and closes
    // without its message when the printer will not print it.
    naoFiscalTolera_ = {.pagamento = true, .qualquerObservacao = true};
}

TVEVaECFFiscNET::~TVEVaECFFiscNET()
{
    // Done here, while the members of this class still exist; by the time the base destructor runs
    // they are gone.
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFFiscNET::Ativar()
{
    if (ativo_)
        return;
    ExigirPortaSerial();
    TVEVaECFClass::Ativar();

    // Forgets what an earlier activation learned, since another printer may now be on the port; -1
    // and 99 mark values not yet read.
    comandoVendeItem_.clear();
    marca_.clear();
    modelo_.clear();
    modeloStr_ = "FiscNET";
    arredonda_ = -1;
    baseTotalDiaMeioPagamento_ = baseTotalDiaNaoFiscal_ = 99;
    decimaisQtd_ = decimaisPreco_ = 3;
    emPagamento_ = false;
    // A failure of whatever type from here on deactivates the driver and is thrown on, so that it
    // is not left half active.
    try {
        // Reading the version doubles as the test that a printer answers.
        if (LerDado(Dado::NumVersao).isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
        GetPAF();
        const QString marca = DecodificarPaginaDeCodigoECF(LeTexto("Marca"));
        modeloStr_ = "FiscNET: " + marca;
        marca_ = marca.trimmed().toLower();
        modelo_ = DecodificarPaginaDeCodigoECF(LeTexto("Modelo"));
        modeloStr_ += " - " + modelo_;
        // The search is for the model inside the list, so "ELGIN K" matches; an empty model is
        // shut out first, because every text contains the empty one.
        if (modelo_ == "TPF2001")
            colunas_ = 40;
        else if ((!modelo_.isEmpty() && modelosDe48Colunas.contains(modelo_)) ||
                 modelo_.contains("simulador", Qt::CaseInsensitive))
            colunas_ = 48;
    } catch (...) {
        Desativar();
        throw;
    }
}

TVEVaECFFiscNETComando& TVEVaECFFiscNET::Novo(const QByteArray& nome, int timeOut)
{
    // There is a single command record, so a value that must be read from the printer has to be
    // fetched before Novo, as CancelaCupom does with the document number; a reading in between
    // would replace the command. The timeout goes back to 0 unless given.
    comando_.SetNomeComando(nome);
    comando_.TimeOut = timeOut;
    return comando_;
}

// The reference is to resposta_, which the next command overwrites, so values must be taken out
// before sending again. A refusal leaves as the exception thrown by Trocar.
const TVEVaECFFiscNETResposta& TVEVaECFFiscNET::Enviar()
{
    EnviaRegistro(comando_, [this](const Comando&) {
        Trocar();
        return true;
    });
    return resposta_;
}

QByteArray TVEVaECFFiscNET::EnviaComando_ECF(const QByteArray& cmd)
{
    // An empty text sends the record as it was last prepared.
    if (!cmd.isEmpty())
        CarregaComandoTexto(cmd);
    Trocar();
    return {};
}

void TVEVaECFFiscNET::CarregaComandoTexto(const QByteArray& texto)
{
    // Only the first semicolon separates: "Name;A=1;2" followed by a line "B=3" gives the command
    // Name with the parameters "A=1;2" and "B=3". Blank lines are skipped.
    const qsizetype separador = texto.indexOf(';');
    comando_.SetNomeComando(separador < 0 ? texto : texto.left(separador));
    if (separador < 0)
        return;
    QByteArray parametros = texto.mid(separador + 1);
    parametros.replace("\r\n", "\n").replace('\r', '\n');
    for (const QByteArray& parametro : parametros.split('\n'))
        if (!parametro.isEmpty())
            comando_.AddParamPronto(parametro);
}

void TVEVaECFFiscNET::Trocar()
{
    const QByteArray quadro = comando_.Comando();
    // Cleared before the exchange, so that a failure midway cannot leave an earlier reply to be
    // taken for this one.
    ComandoEnviado.clear();
    RespostaComando.clear();
    resposta_.SetResposta({});
    {
        const TimeOutMinimo timeOut(*this, comando_.TimeOut);
        Transmitir(quadro);
        RecebeResposta();
    }

    QString erro;
    try {
        resposta_.SetResposta(RespostaComando);
        if (resposta_.CodRetorno() > 0)
            erro = "Erro: " + QString::number(resposta_.CodRetorno()) + " - " +
                   DecodificarPaginaDeCodigoECF(resposta_.Valor("NomeErro")) + '\n' +
                   DecodificarPaginaDeCodigoECF(resposta_.Valor("Circunstancia"));
    } catch (const EVEVaECFErro& invalida) {
        erro = "Resposta do ECF inválida\r\n" + invalida.Mensagem();
    }
    if (erro.isEmpty()) {
        Pausar(IntervaloAposComando);
        return;
    }
    // Lack of paper goes to the event handler and is not stored in recusa_; if the handler
    // returns, no exception follows.
    if (std::ranges::find(semPapel, resposta_.CodRetorno()) != std::end(semPapel)) {
        DoOnErrorSemPapel();
        return;
    }
    // Stored just before the throw, for Recusou to compare in the caller's catch block.
    recusa_ = {QString::number(resposta_.CodRetorno()), resposta_.Valor("NomeErro").trimmed()};
    throw ErroDaImpressora(ModeloStr(), erro, recusa_.codigo);
}

bool TVEVaECFFiscNET::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    // The buffer may hold more than one reply. When command 8 is waiting and replies 7 and 8 have
    // both arrived, the first turn removes 7 and the second accepts 8. If only 7 was there, the
    // buffer is left empty and false keeps the reading going.
    while (retorno.endsWith('}') && retorno.count(';') >= 3) {
        const qsizetype fim = FimDaRespostaFiscNET(retorno);
        const std::optional<int> cont = ContDaRespostaFiscNET(retorno);
        // A reply whose count cannot be read is accepted here and left for SetResposta to judge.
        if (!cont || *cont == comando_.Cont()) {
            retorno.truncate(fim);
            return true;
        }
        // The reply to an earlier command, that came too late for it.
        GravaLog("   Resposta a outro comando desprezada: ", retorno.left(fim));
        retorno.remove(0, fim);
    }
    return false;
}

bool TVEVaECFFiscNET::Recusou(const EVEVaECFErro& erro, QByteArrayView codigoOuNome) const
{
    // The code must be that of the last refusal, or the stored name would belong to another error.
    // A failure without a code is no refusal.
    if (erro.Codigo().isEmpty() || erro.Codigo() != recusa_.codigo)
        return false;
    return erro.Codigo() == QLatin1StringView(codigoOuNome) ||
           recusa_.nome.compare(codigoOuNome, Qt::CaseInsensitive) == 0;
}

qint64 TVEVaECFFiscNET::LeInteiro(const QByteArray& registrador)
{
    Novo("LeInteiro").AddParamString("NomeInteiro", registrador);
    // Blank or non-numeric text gives 0.
    return Enviar().Valor("ValorInteiro").trimmed().toLongLong();
}

Currency TVEVaECFFiscNET::LeMoeda(const QByteArray& registrador)
{
    Novo("LeMoeda").AddParamString("NomeDadoMonetario", registrador);
    // Thousands points go first, then the comma becomes the decimal point: "1.234,56" turns into
    // "1234.56". In the reverse order both would be points. Unreadable text gives zero.
    const QString valor = QString::fromLatin1(Enviar().Valor("ValorMoeda")).remove('.').replace(',', '.');
    return LerCurrency(valor).value_or(Currency());
}

QByteArray TVEVaECFFiscNET::LeTexto(const QByteArray& registrador)
{
    Novo("LeTexto").AddParamString("NomeTexto", registrador);
    return Enviar().Valor("ValorTexto");
}

bool TVEVaECFFiscNET::LeIndicador(const QByteArray& indicador, const QByteArray& campo)
{
    Novo("LeIndicador").AddParamString("NomeIndicador", indicador);
    return Enviar().Valor(campo) == "1";
}

QByteArray TVEVaECFFiscNET::Campo(const QString& texto, qsizetype maximo)
{
    // Encoded before it is cut, so that the limit counts the bytes sent and not the characters of
    // the QString.
    return CodificarPaginaDeCodigoECF(texto).left(maximo);
}

QByteArray TVEVaECFFiscNET::OperadorDoCaixa()
{
    return CodificarPaginaDeCodigoECF(Operador);
}

QByteArray TVEVaECFFiscNET::TraduzirTag(const QByteArray& tag)
{
    return TraduzirTagFiscNET(tag, modelo_);
}

QByteArray TVEVaECFFiscNET::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    return TraduzirTagBlocoFiscNET(tag, conteudo, ConfigBarras());
}

} // namespace velvora::ecf
