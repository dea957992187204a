// Rates, payment forms, management reports and voucher types, read from the printer's registers.
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/kit/posicoes.h"
#include "ecf/kit/status.h"

namespace velvora::ecf {
namespace {

constexpr char lerAliquotas = 0x1A;
constexpr int bytesDasAliquotas = 33;
constexpr char programarAliquota = 0x07;
constexpr char programarForma = 'G';
constexpr char programarRelatorio = 'R';
constexpr char programarComprovante = '(';

constexpr int formasMFD = 20, formasAntigas = 50;
constexpr int relatorios = 30, tamanhoDoRelatorio = 19;
constexpr int tamanhoDoComprovante = 31, ultimoComprovante = 50;
constexpr int byteDaSangriaMFD = 393, byteDaSangriaAntiga = 197;
constexpr int distanciaAoSuprimento = 7;

QString Indice(int posicao)
{
    return QString::number(posicao).rightJustified(2, '0');
}

/// Seven bytes of packed digits at that byte of a reply that was spelled out, two digits to a byte.
Currency TotalNoByte(const QByteArray& digitos, int byte, int casas = 2)
{
    return Resposta(digitos).Trecho((byte - 1) * 2 + 1, 14).Valor(casas);
}

} // namespace

void TVEVaECFBematech::CarregaAliquotas()
{
    const Resposta issqn(RetornaInfoECF("29"));
    const QByteArray dados = Enviar(QByteArray(1, lerAliquotas), bytesDasAliquotas).mid(1);
    // Anything but digits would give more positions than the ISSQN flags have bits.
    if (!BcdValidoBematech(dados))
        throw EVEVaECFSemResposta("Resposta do ECF inválida: a impressora " + ModeloStr() +
                                  " deu alíquotas que não estão em BCD");
    const QByteArray valores = BcdBematech(dados);
    TVEVaECFClass::CarregaAliquotas();

    const int posicoes = int(valores.size() / 4);
    int ultima = 0;
    for (int posicao = 1; posicao <= posicoes; ++posicao)
        if (Resposta(valores).Trecho((posicao - 1) * 4 + 1, 4).Inteiro() > 0)
            ultima = posicao;
    for (int posicao = 1; posicao <= ultima; ++posicao) {
        const bool ehISSQN = posicao <= 8 ? Ligado(issqn.Byte(1), 8 - posicao) : Ligado(issqn.Byte(2), 16 - posicao);
        aliquotas_->Add({.Indice = Indice(posicao),
                         .Aliquota = Resposta(valores).Trecho((posicao - 1) * 4 + 1, 4).Valor().ToDouble(),
                         .Tipo = ehISSQN ? Tributo::ISSQN : Tributo::ICMS});
    }
}

void TVEVaECFBematech::LerTotaisAliquota()
{
    if (!aliquotas_)
        CarregaAliquotas();
    parciais_.reset();
    int posicao = 0;
    for (TVEVaECFAliquota& aliquota : *aliquotas_)
        aliquota.Total = TotalNoByte(Parciais(), posicao++ * 7 + 1);
}

void TVEVaECFBematech::ProgramaAliquota(double aliquota, Tributo tipo, const QString&)
{
    Enviar(
        Montador().Byte(programarAliquota).Numero(aliquota, 4, 2).Literal(tipo == Tributo::ISSQN ? "1" : "0").Bytes(),
        0);
    CarregaAliquotas();
}

TVEVaECFAliquota* TVEVaECFBematech::AchaICMSAliquota(QString& aliquotaICMS)
{
    if (aliquotaICMS.startsWith('T', Qt::CaseInsensitive))
        aliquotaICMS = 'T' + aliquotaICMS.mid(1, 2).rightJustified(2, '0');
    TVEVaECFAliquota* aliquota = TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);

    // The printer names its non-taxed totalizers with two letters.
    const QChar letra = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front();
    if (letra == 'F' || letra == 'I' || letra == 'N')
        aliquotaICMS = aliquotaICMS.mid(1, 1) == "S" ? QString("S") + letra : QString(letra) + letra;
    return aliquota;
}

void TVEVaECFBematech::CarregaFormasPagamento()
{
    TVEVaECFClass::CarregaFormasPagamento();
    const bool comMFD = geracao_ == GeracaoBematech::MFD;
    const Resposta registro(RetornaInfoECF(comMFD ? "49" : "32"));
    CarregarPorPosicao(*formasPagamento_, comMFD ? formasMFD : formasAntigas, [&](int i) {
        const qsizetype inicio = comMFD ? (i - 1) * 16 + 1 : (i - 1) * 16 + 2;
        const QString descricao = DecodificarPaginaDeCodigoECF(registro.Trecho(inicio, 16).Bytes()).trimmed();
        if (descricao.isEmpty())
            return std::optional<TVEVaECFFormaPagamento>();
        const Resposta total = comMFD ? Resposta(BcdBematech(registro.Trecho(i * 7 + 314, 7).Bytes()))
                                      : Resposta(BcdBematech(registro.Trecho(i * 10 + 824, 10).Bytes()));
        return std::optional<TVEVaECFFormaPagamento>(
            {.Indice = Indice(i),
             .Descricao = descricao,
             .PermiteVinculado = comMFD ? i >= 2 && registro.Byte(600 + i) == 'U' : i > 1,
             .Total = total.Valor(comMFD ? 2 : 4)});
    });
}

void TVEVaECFBematech::LerTotaisFormaPagamento()
{
    CarregaFormasPagamento();
}

TVEVaECFFormaPagamento* TVEVaECFBematech::AchaFPGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase,
                                                           bool ignorarAcentos)
{
    // The older printers register a form when they are told its name, or give the one they have.
    if (geracao_ == GeracaoBematech::Antiga) {
        QString programada = descricao;
        ProgramaFormaPagamento(programada, true, {});
    }
    return TVEVaECFClass::AchaFPGDescricao(descricao, buscaExata, ignorarCase, ignorarAcentos);
}

void TVEVaECFBematech::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString&)
{
    const bool comMFD = geracao_ == GeracaoBematech::MFD;
    Montador comando;
    comando.Byte(programarForma).Texto(CodificarPaginaDeCodigoECF(descricao), 16);
    if (comMFD)
        comando.Literal(permiteVinculado ? "1" : "2");
    const QByteArray digitos = BcdBematech(Enviar(comando.Bytes(), 2));
    const QString indice = QString(digitos.mid(1, 1) + digitos.mid(3, 1));

    if (indice.toInt() <= 0 || !formasPagamento_)
        return;
    TVEVaECFFormaPagamento* forma = AchaFPGIndice(indice);
    if (!forma) {
        formasPagamento_->push_back(
            {.Indice = indice, .Descricao = descricao.trimmed(), .PermiteVinculado = !comMFD || permiteVinculado});
        forma = &formasPagamento_->back();
    }
    descricao = forma->Descricao;
}

void TVEVaECFBematech::CarregaRelatoriosGerenciais()
{
    TVEVaECFClass::CarregaRelatoriosGerenciais();
    if (!mfd_)
        return;
    try {
        const Resposta registro(RetornaInfoECF("51"));
        CarregarPorPosicao(*relatoriosGerenciais_, relatorios, [&](int i) {
            const Resposta bloco = registro.Trecho((i - 1) * tamanhoDoRelatorio + 1, tamanhoDoRelatorio);
            const QString descricao = DecodificarPaginaDeCodigoECF(bloco.Trecho(3).Bytes()).trimmed();
            if (descricao.isEmpty() || bloco.Byte(4) == 0xFF)
                return std::optional<TVEVaECFRelatorioGerencial>();
            return std::optional<TVEVaECFRelatorioGerencial>(
                {.Indice = Indice(i),
                 .Descricao = descricao,
                 .Contador = int(Resposta(BcdBematech(bloco.Trecho(1, 2).Bytes())).Inteiro())});
        });
    } catch (...) {
        relatoriosGerenciais_.reset();
        throw;
    }
}

void TVEVaECFBematech::ProgramaRelatorioGerencial(QString& descricao, const QString& posicao)
{
    if (!mfd_)
        throw EVEVaECFErro("Impressoras sem MFD não suportam Programação de Relatórios Gerenciais");
    CarregaRelatoriosGerenciais();
    descricao = descricao.trimmed();
    if (AchaRGDescricao(descricao, true, true))
        throw EVEVaECFErro("Relatório Gerencial (" + descricao + ") já existe.");

    bool numero = false;
    int n = posicao.toInt(&numero);
    if (!numero || n < 2 || n > relatorios) {
        n = 0;
        for (int livre = 2; livre <= relatorios && n == 0; ++livre)
            if (!AchaRGIndice(Indice(livre)))
                n = livre;
        if (n == 0)
            throw EVEVaECFErro("Não há espaço para programar novos RGs");
    }
    Enviar(Montador()
               .Byte(programarRelatorio)
               .Literal(Indice(n).toLatin1())
               .Texto(CodificarPaginaDeCodigoECF(descricao), 17)
               .Bytes(),
           0);
    CarregaRelatoriosGerenciais();
}

void TVEVaECFBematech::CarregaComprovantesNaoFiscais()
{
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    try {
        const Resposta registro(RetornaInfoECF("33"));
        TVEVaECFComprovantesNaoFiscais& lista = *comprovantesNaoFiscais_;
        for (int a = 1; (a - 1) * tamanhoDoComprovante < registro.Bytes().size(); ++a) {
            const Resposta bloco = registro.Trecho((a - 1) * tamanhoDoComprovante + 1, tamanhoDoComprovante);
            const QString descricao = DecodificarPaginaDeCodigoECF(bloco.Trecho(13, 19).Bytes()).trimmed();
            if (!descricao.isEmpty())
                lista.push_back({.Indice = Indice(a),
                                 .Descricao = descricao,
                                 .Total = Resposta(BcdBematech(bloco.Trecho(3, 10).Bytes())).Valor(4),
                                 .Contador = int(Resposta(BcdBematech(bloco.Trecho(1, 2).Bytes())).Inteiro())});
        }

        const bool comMFD = geracao_ == GeracaoBematech::MFD;
        const Resposta contadores(comMFD ? RetornaInfoECF("47") : registro.Bytes());
        const int sangria = comMFD ? byteDaSangriaMFD : byteDaSangriaAntiga;
        lista.insert(lista.begin(), {{.Indice = "SA",
                                      .Descricao = "Sangria",
                                      .Total = TotalNoByte(Parciais(), sangria),
                                      .Contador = int(contadores.Trecho(113, 4).Inteiro())},
                                     {.Indice = "SU",
                                      .Descricao = "Suprimento",
                                      .Total = TotalNoByte(Parciais(), sangria + distanciaAoSuprimento),
                                      .Contador = int(contadores.Trecho(117, 4).Inteiro())}});
    } catch (...) {
        comprovantesNaoFiscais_.reset();
        throw;
    }
}

void TVEVaECFBematech::ProgramaComprovanteNaoFiscal(QString& descricao, const QString&, const QString& posicao)
{
    const QByteArray texto = CodificarPaginaDeCodigoECF(descricao).leftJustified(19, ' ', true);
    CarregaComprovantesNaoFiscais();
    int a = posicao.toInt();
    if (a <= 0 || a > ultimoComprovante)
        a = int(comprovantesNaoFiscais_->size()) + 1;
    if (a > ultimoComprovante)
        throw EVEVaECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
    Enviar(Montador().Byte(programarComprovante).Literal(Indice(a).toLatin1()).Literal(texto).Bytes(), 0);
    comprovantesNaoFiscais_->push_back({.Indice = Indice(a), .Descricao = DecodificarPaginaDeCodigoECF(texto)});
}

} // namespace velvora::ecf
