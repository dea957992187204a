// Activation and the exchange of one command, on the Sweda frame, with the Quattro's own refusals and status.
#include "ecf/drivers/quattro/quattro.h"

#include "ecf/drivers/quattro/erros.h"
#include "ecf/drivers/sweda/familia.h"
#include "ecf/drivers/sweda/protocolo.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using namespace quattro;

constexpr int colunasQuattro = 40;
constexpr int leiturasDoStatus = 10;
// Stands in for a reply that never came. It is shaped as a refusal ending in 98, so silence goes
// through the same parsing, text lookup and exception as a real refusal.
constexpr const char* respostaVazia = ".-0001ERRO:         98}";
constexpr const char* verifique = "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n"
                                  "- Os cabos estão conectados ?";

// An unlisted digit gives no text, yet still ends as an error, because the caller appends the
// checklist in verifique to whatever comes back.
QString FalhaDaLigacao(char tipo)
{
    switch (tipo) {
    case '2': return "Comando não foi enviado a Impressora.";
    case '3': return "Impressora fora de linha ou sem papel.";
    case '4':
    case '6': return "Não foi recebida a resposta da Impressora.";
    default: return {};
    }
}

} // namespace

TVEVaECFQuattro::TVEVaECFQuattro(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsDTR_DSR);
    colunas_ = colunasQuattro;
    modeloStr_ = "Quattro";
    rfdid_ = "QT";
    descritores_ = Tabelas();
}

TVEVaECFQuattro::~TVEVaECFQuattro()
{
    // The base is named explicitly because virtual dispatch in a destructor goes no further down
    // than this class.
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFQuattro::Ativar()
{
    if (ativo_)
        return;
    ExigirPortaSerial();
    TVEVaECFClass::Ativar();
    // Has to precede the NumVersao call below: a cached version would pass that test without a
    // word from the printer. The other numbers are dropped because another printer may now be
    // connected.
    numVersao_.clear();
    numECF_.clear();
    numCRO_.clear();
    modeloStr_ = "Quattro";
    try {
        Tentar([this] { device_->Limpar(); });
        Pausar(100);
        // The version query doubles as proof that a printer answers. On any failure the handler
        // below closes the link and passes the original exception on.
        if (NumVersao().isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
    } catch (...) {
        Desativar();
        throw;
    }
}

QString TVEVaECFQuattro::NumVersao()
{
    // An empty result is not kept as an answer, so the next call asks again.
    if (numVersao_.isEmpty())
        numVersao_ = Resposta(Consulta("5604", ".+04")).Trecho(5, 5).Texto();
    return numVersao_;
}

// Sends one command and sorts the reply by its first bytes: ".-P" for link and paper conditions,
// ".-" for a refusal with a code, ".+" for acceptance. It ends by returning the reply, by
// signalling the end of paper, or by throwing.
QByteArray TVEVaECFQuattro::EnviaComando_ECF(const QByteArray& cmd)
{
    ComandoEnviado.clear();
    RespostaComando.clear();
    const QByteArray quadro = sweda::MontaFrameSweda(cmd);
    if (cmd == "++") {
        // What is already on its way belongs to the answer that is being asked for.
        const QScopedValueRollback limite(device_->LimiteDeEscrita, limiteDeEscrita);
        while (!TransmitirComando(quadro)) {
        }
        ComandoEnviado = quadro;
    } else {
        Transmitir(quadro);
    }
    Tentar([this] {
        if (device_->Parametros().HandShake == hsDTR_DSR)
            device_->MudarSinal(SinalDeSaida::Dtr, true);
        if (!device_->Sinal(SinalDeEntrada::Cts))
            device_->MudarSinal(SinalDeSaida::Rts, false);
    });
    RecebeResposta();

    if (RespostaComando.isEmpty())
        RespostaComando = respostaVazia;
    const QByteArray& r = RespostaComando;
    QString erro;
    std::optional<int> codigo;
    bool verificar = false;
    // The space matches none of the status digits tested below, so a short reply needs no further
    // checks.
    const char status = r.size() >= 6 ? r[5] : ' ';
    // Has to be tested before the general ".-P" branch, which would also match. For example
    // ".-P002}" has 7 bytes and status '2', meaning that the command was not sent.
    if (r.startsWith(".-P00") && r.size() == 7) {
        verificar = true;
        erro = FalhaDaLigacao(status);
    } else if (r.startsWith(".-P")) {
        if (status == '1') {
            erro = "Impressora fora de linha\r\n";
            verificar = true;
        } else if (status == '5') {
            // If the reply repeats the number kept from the last ".+" reply, this is the end of
            // the paper. With another number it is a mere warning: erro stays empty and the
            // command counts as done.
            if (r.mid(8, 4) == oldSeq_)
                erro = "FIM DE PAPEL";
            else
                DoOnMsgPoucoPapel("Papel acabando");
        }
    } else if (r.startsWith(".-")) {
        codigo = CodigoDaRecusaQuattro(r);
        if (!codigo)
            throw EVEVaECFErro("Resposta inválida da Impressora " + ModeloStr() + ": " + QString::fromLatin1(r));
        erro = TextoDoErroQuattro(*codigo);
        // Takes what lies between the six leading bytes and the closing one: ".-0001ERRO: x 21}"
        // gives "ERRO: x 21".
        if (erro.isEmpty())
            erro = QString::fromLatin1(r.mid(6, r.size() - 7));
    } else if (r.startsWith(".+")) {
        // Only accepted replies update this, which is what makes the paper test above meaningful.
        oldSeq_ = r.mid(2, 4);
    }
    const bool fimDePapel = codigo == semPapel || erro == "FIM DE PAPEL";
    if (verificar)
        erro += verifique;
    if (erro.isEmpty()) {
        Pausar(IntervaloAposComando);
        return RespostaComando;
    }
    // The end of paper does not reach the throw below; if the handler returns, the caller receives
    // the refusal itself as the reply.
    if (fimDePapel) {
        DoOnErrorSemPapel();
        return RespostaComando;
    }
    // Without a numeric code the exception carries the four characters after the sign, such as
    // "P002".
    throw ErroDaImpressora(ModeloStr(), erro, codigo ? QString::number(*codigo) : QString::fromLatin1(r.mid(2, 4)));
}

bool TVEVaECFQuattro::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    return retorno.size() > 2 && retorno.endsWith('}');
}

// Talks to the device directly rather than through EnviaComando, so the reply and the command held
// for the exchange in progress stay untouched.
bool TVEVaECFQuattro::VerificaFimImpressao(Prazo&)
{
    if (!EmLinha(1)) {
        Pausar(100);
        return false;
    }
    Tentar([this] {
        device_->Limpar();
        device_->EnviaString(sweda::MontaFrameSweda("23"));
        Pausar(20);
    });
    QByteArray lido;
    Prazo semUso{};
    // A reply may arrive in pieces, so the reads are appended until the closing "}" or until ten
    // have been made.
    for (int leitura = 0; leitura < leiturasDoStatus && !VerificaFimLeitura(lido, semUso); ++leitura)
        Tentar([&] { lido += device_->LeString(100); });
    // The size test is needed because a complete reply may have as few as three bytes. The byte
    // checked is the one in which PoucoPapel looks for '5'.
    return VerificaFimLeitura(lido, semUso) && lido.size() >= 6 && lido[5] == '0';
}

QByteArrayList TVEVaECFQuattro::LeRespostaLonga(const QByteArray& cmd)
{
    return sweda::LerRespostaLonga(*this, cmd);
}

QByteArray TVEVaECFQuattro::Consulta(const QByteArray& comando, const QByteArray& inicio)
{
    const QByteArray resposta = EnviaComando(comando);
    return resposta.startsWith(inicio) ? resposta : QByteArray();
}

QByteArray TVEVaECFQuattro::Imprimir(const QByteArray& cmd, int timeOut)
{
    // Raised before the send, so that it is in force while this command is exchanged.
    AguardaImpressao = true;
    return EnviaComando(cmd, timeOut);
}

QByteArray TVEVaECFQuattro::Texto(const QString& texto)
{
    // Encoding comes first, because the filter works on the bytes that will travel in the frame.
    return sweda::SemControlesSweda(CodificarPaginaDeCodigoECF(texto));
}

QByteArray TVEVaECFQuattro::Texto(const QByteArray& texto)
{
    return sweda::SemControlesSweda(texto);
}

QByteArray TVEVaECFQuattro::Z(Decimal valor, int largura, int casas)
{
    return sweda::Digitos(valor, largura, casas);
}

} // namespace velvora::ecf
