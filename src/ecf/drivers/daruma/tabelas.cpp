// The rates, the non-taxed totalizers, the payment forms, the vouchers and the reports: how they are read, and how a
// new one is programmed. The models with registers number their entries from 01; the older ones name them by letter.
#include "base/codigos.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using namespace daruma;

constexpr int rates = 16;
constexpr int entradasMFD = 20, tamanhoMFD = 15;
constexpr int letrasAntigas = 16;

/// The printer's numbers of the non-taxed totalizers.
constexpr Codificado<int> naoTributadosMFD[] = {
    {17, "F1"},  {18, "F2"},  {19, "I1"},  {20, "I2"},  {21, "N1"},  {22, "N2"},
    {23, "FS1"}, {24, "FS2"}, {25, "IS1"}, {26, "IS2"}, {27, "NS1"}, {28, "NS2"},
};

/// An entry that the printer has never programmed is blank, or shows 0xFF after its first byte.
bool Programada(const QByteArray& entrada)
{
    return !entrada.trimmed().isEmpty() && !(entrada.size() > 1 && entrada[1] == fimDeTexto);
}

QString DoisDigitos(int numero)
{
    return QString::number(numero).rightJustified(2, '0');
}

QString Letra(int posicao)
{
    return QString(QChar('A' + posicao));
}

int NumeroOu(const QString& texto, int padrao)
{
    bool numero = false;
    const int valor = texto.trimmed().toInt(&numero);
    return numero ? valor : padrao;
}

/// The first free place between the two, or one past the last.
int PrimeiraLivre(int primeira, int ultima, const std::function<bool(int)>& ocupada)
{
    int posicao = primeira;
    while (posicao <= ultima && ocupada(posicao))
        ++posicao;
    return posicao;
}

} // namespace

void TVEVaECFDaruma::CarregaAliquotas()
{
    TVEVaECFClass::CarregaAliquotas();
    if (mfd_) {
        const QByteArray tabela = RetornaInfoECF("125");
        const auto entrada = [&](int numero) { return tabela.mid(5 * (numero - 1), 5); };
        const auto taxa = [&](int numero) { return Resposta(entrada(numero)).Trecho(2, 4).Valor(); };
        int quantas = rates;
        for (int numero = rates; numero >= 1; --numero) {
            if (Programada(entrada(numero)) && taxa(numero) > 0) {
                quantas = numero;
                break;
            }
        }
        for (int numero = 1; numero <= quantas; ++numero) {
            if (!Programada(entrada(numero)))
                continue;
            aliquotas_->Add({.Indice = DoisDigitos(numero),
                             .Aliquota = taxa(numero).ToDouble(),
                             .Tipo = entrada(numero).startsWith('0') ? Tributo::ICMS : Tributo::ISSQN});
        }
        return;
    }
    QByteArray tabela = EnviaComando("\x1B\xE7").mid(2);
    tabela.chop(FS2000() ? 5 : 3);
    for (; !tabela.isEmpty(); tabela.remove(0, 5)) {
        const Resposta entrada(tabela.left(5));
        const Resposta digitos = FS2000() ? entrada.Trecho(1, 4) : entrada.Trecho(2, 4);
        bool numero = false;
        digitos.Bytes().toInt(&numero);
        if (!numero)
            continue;
        const char letra = char(entrada.Byte(1));
        aliquotas_->Add({.Indice = "T" + QString(QChar(letra)).toUpper(),
                         .Aliquota = digitos.Valor().ToDouble(),
                         .Tipo = letra >= 'a' && letra <= 'z' ? Tributo::ISSQN : Tributo::ICMS});
    }
}

void TVEVaECFDaruma::LerTotaisAliquota()
{
    CarregaAliquotas();
    if (mfd_) {
        const Resposta totais(RetornaInfoECF("003"));
        // Each rate from the place that it has in the printer's table, whatever places before it are empty.
        for (TVEVaECFAliquota& aliquota : *aliquotas_)
            aliquota.Total = totais.Trecho(13 * (aliquota.Indice.toInt() - 1) + 1, 13).Valor();
    } else if (GrupoFS345()) {
        const Resposta totais = Resposta(Consulta("\x1B\xF0")).Trecho(92);
        for (qsizetype i = 0; i < qsizetype(aliquotas_->size()); ++i)
            (*aliquotas_)[i].Total = totais.Trecho(14 * i + 1, 14).Valor();
    }
}

TVEVaECFAliquota* TVEVaECFDaruma::AchaICMSAliquota(QString& aliquotaICMS)
{
    if (aliquotaICMS.size() > 1 && aliquotaICMS[0].toUpper() == 'T')
        aliquotaICMS = aliquotaICMS[1].isLetter() ? "T" + aliquotaICMS.left(2)
                                                  : "T" + aliquotaICMS.mid(1, 2).rightJustified(2, '0');
    TVEVaECFAliquota* achada = TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
    if (mfd_) {
        if (const auto numero = ValorDe(naoTributadosMFD, aliquotaICMS))
            aliquotaICMS = DoisDigitos(*numero);
    } else if (aliquotaICMS.startsWith('F') || aliquotaICMS.startsWith('I') || aliquotaICMS.startsWith('N')) {
        aliquotaICMS = aliquotaICMS.left(1) + ' ';
    }
    return achada;
}

void TVEVaECFDaruma::ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao)
{
    const QByteArray taxa = Montador().Numero(Decimal(aliquota), 4, 2).Bytes();
    if (FS2000())
        throw EVEVaECFErro("ProgramaAliquota ainda não implemenado na FS2000");
    if (mfd_) {
        CarregaAliquotas();
        if (TVEVaECFClass::AchaICMSAliquota(aliquota, tipo))
            throw EVEVaECFErro("Aliquota (" + FormatarDecimal(Decimal(aliquota), 2) + ") já existe.");
        int numero = NumeroOu(posicao, 0);
        if (numero < 1 || numero > rates)
            numero = PrimeiraLivre(1, rates, [this](int n) { return AchaICMSIndice(DoisDigitos(n)) != nullptr; });
        if (numero > rates)
            throw EVEVaECFErro("Não há espaço para programar novas Aliquotas !");
    }
    Montador comando;
    comando.Literal("\x1B\xDC");
    if (tipo == Tributo::ISSQN)
        comando.Literal("S");
    EnviaComando(comando.Literal(taxa).Bytes());
    CarregaAliquotas();
}

void TVEVaECFDaruma::CarregaTotalizadoresNaoTributados()
{
    if (!mfd_)
        return TVEVaECFClass::CarregaTotalizadoresNaoTributados();
    totalizadoresNaoTributados_.emplace();
    for (const auto& [numero, indice] : naoTributadosMFD)
        totalizadoresNaoTributados_->push_back(
            {.Indice = indice, .Tipo = QByteArrayView(indice).size() == 2 ? Tributo::ICMS : Tributo::ISSQN});
}

void TVEVaECFDaruma::LerTotaisTotalizadoresNaoTributados()
{
    if (!mfd_)
        return TVEVaECFClass::LerTotaisTotalizadoresNaoTributados();
    const Resposta totais(RetornaInfoECF("003"));
    qsizetype i = 0;
    for (TVEVaECFTotalizadorNaoTributado& totalizador : TotalizadoresNaoTributados())
        totalizador.Total = totais.Trecho(209 + 13 * i++, 13).Valor();
}

void TVEVaECFDaruma::CarregaFormasPagamento()
{
    TVEVaECFClass::CarregaFormasPagamento();
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    cnfVinculados_.emplace();
    try {
        if (FS2000()) {
            const QByteArray tabela = EnviaComando("\x1B\xEA");
            const QByteArray formas = tabela.mid(720, 704);
            for (int i = 1; i <= 32; ++i) {
                const QByteArray entrada = formas.mid(22 * (i - 1), 22);
                const QString descricao = DecodificarPaginaDeCodigoECF(entrada.mid(1, 17)).trimmed();
                if (descricao.isEmpty() || !Programada(entrada))
                    continue;
                formasPagamento_->push_back({.Indice = DoisDigitos(i <= 16 ? i : i + 34),
                                             .Descricao = descricao,
                                             .PermiteVinculado = entrada.startsWith('V')});
            }
            const QByteArray comprovantes = tabela.mid(32, 352);
            for (int i = 0; i < letrasAntigas; ++i) {
                const QByteArray entrada = comprovantes.mid(22 * i, 22);
                if (Programada(entrada))
                    comprovantesNaoFiscais_->push_back(
                        {.Indice = Letra(i), .Descricao = DecodificarPaginaDeCodigoECF(entrada).trimmed()});
            }
        } else if (mfd_) {
            const QByteArray formas = RetornaInfoECF("126");
            const QByteArray comprovantes = RetornaInfoECF("127");
            for (int i = 1; i <= entradasMFD; ++i) {
                const QByteArray forma = formas.mid(tamanhoMFD * (i - 1), tamanhoMFD);
                if (Programada(forma))
                    formasPagamento_->push_back({.Indice = DoisDigitos(i),
                                                 .Descricao = DecodificarPaginaDeCodigoECF(forma).trimmed(),
                                                 .PermiteVinculado = i != 1});
                const QByteArray comprovante = comprovantes.mid(tamanhoMFD * (i - 1), tamanhoMFD);
                if (Programada(comprovante))
                    comprovantesNaoFiscais_->push_back(
                        {.Indice = DoisDigitos(i),
                         .Descricao = DecodificarPaginaDeCodigoECF(comprovante).trimmed(),
                         .PermiteVinculado = false});
            }
        } else {
            const QByteArray tabela = EnviaComando("\x1B\xEE");
            const QByteArray formas = tabela.mid(709, 288);
            const QByteArray comprovantes = tabela.mid(21, 352);
            const QByteArray vinculados = tabela.mid(373, 336);
            for (int i = 0; i < letrasAntigas; ++i) {
                const QString letra = Letra(i);
                const QByteArray forma = formas.mid(18 * i, 18);
                const QString descricao = DecodificarPaginaDeCodigoECF(forma.mid(1, 17)).trimmed();
                if (!descricao.isEmpty() && Programada(forma) && descricao.toUpper() != "PAGAMENTO TIPO " + letra)
                    formasPagamento_->push_back(
                        {.Indice = letra, .Descricao = descricao, .PermiteVinculado = forma.startsWith('V')});
                const QByteArray comprovante = comprovantes.mid(22 * i, 22);
                const QString nome = DecodificarPaginaDeCodigoECF(comprovante.mid(1, 21)).trimmed();
                if (!nome.isEmpty() && Programada(comprovante))
                    comprovantesNaoFiscais_->push_back({.Indice = letra, .Descricao = nome, .PermiteVinculado = false});
                const QByteArray vinculado = vinculados.mid(21 * i, 21);
                if (Programada(vinculado))
                    cnfVinculados_->push_back(
                        {.Indice = letra, .Descricao = DecodificarPaginaDeCodigoECF(vinculado).trimmed()});
            }
        }
    } catch (...) {
        formasPagamento_.reset();
        comprovantesNaoFiscais_.reset();
        cnfVinculados_.reset();
        throw;
    }
}

void TVEVaECFDaruma::CarregaComprovantesNaoFiscais()
{
    CarregaFormasPagamento();
}

TVEVaECFComprovantesNaoFiscais& TVEVaECFDaruma::ComprovantesNaoFiscaisVinculado()
{
    if (!cnfVinculados_)
        CarregaComprovantesNaoFiscais();
    return *cnfVinculados_;
}

TVEVaECFComprovanteNaoFiscal* TVEVaECFDaruma::AchaCNFVincDescricao(const QString& descricao)
{
    const QString procurada = descricao.trimmed().toUpper();
    for (TVEVaECFComprovanteNaoFiscal& comprovante : ComprovantesNaoFiscaisVinculado())
        if (comprovante.Descricao.trimmed().toUpper() == procurada)
            return &comprovante;
    return nullptr;
}

TVEVaECFComprovanteNaoFiscal* TVEVaECFDaruma::AchaCNFVincIndice(const QString& indice)
{
    for (TVEVaECFComprovanteNaoFiscal& comprovante : ComprovantesNaoFiscaisVinculado())
        if (comprovante.Indice == indice)
            return &comprovante;
    return nullptr;
}

void TVEVaECFDaruma::LerTotaisFormaPagamento()
{
    FormasPagamento();
    ComprovantesNaoFiscais();
    ret244_.clear();
    if (mfd_) {
        // Each entry from the place that it has in the printer's table.
        const auto ler = [this](const char* registrador, const QString& indice, qsizetype tamanho) {
            return Resposta(EnviaComando(QByteArray("\x1C\x52\xC9") + registrador + indice.toLatin1()))
                .Trecho(6, tamanho);
        };
        for (TVEVaECFFormaPagamento& forma : *formasPagamento_)
            forma.Total = ler("009", forma.Indice, 13).Valor();
        for (TVEVaECFComprovanteNaoFiscal& comprovante : *comprovantesNaoFiscais_)
            comprovante.Total = ler("010", comprovante.Indice, 13).Valor();
        for (TVEVaECFComprovanteNaoFiscal& comprovante : *comprovantesNaoFiscais_)
            comprovante.Contador = int(ler("011", comprovante.Indice, 4).Inteiro());
        return;
    }
    const auto posicaoDaLetra = [](const QString& indice) { return qsizetype(indice.at(0).unicode() - 'A'); };
    if (FS2000()) {
        const Resposta totais = Resposta(EnviaComando("\x1B\xED")).Trecho(163);
        for (TVEVaECFFormaPagamento& forma : *formasPagamento_) {
            const int numero = forma.Indice.toInt();
            const qsizetype posicao = numero > 50 ? numero - 35 : numero - 1;
            forma.Total = totais.Trecho(14 * posicao + 1, 14).Valor();
        }
        return;
    }
    if (!GrupoFS345())
        return;
    const Resposta bloco(BlocoDeStatus());
    const Resposta formas = bloco.Trecho(50, 224);
    for (TVEVaECFFormaPagamento& forma : *formasPagamento_)
        forma.Total = formas.Trecho(14 * posicaoDaLetra(forma.Indice) + 1, 14).Valor();
    const auto lerComprovante = [&](TVEVaECFComprovanteNaoFiscal& comprovante, qsizetype inicio) {
        const Resposta entrada = bloco.Trecho(inicio, 224).Trecho(18 * posicaoDaLetra(comprovante.Indice) + 1, 18);
        comprovante.Contador = int(entrada.Trecho(15, 4).Inteiro());
        comprovante.Total = entrada.Trecho(1, 14).Valor();
    };
    for (TVEVaECFComprovanteNaoFiscal& comprovante : *comprovantesNaoFiscais_)
        if (!comprovante.PermiteVinculado)
            lerComprovante(comprovante, 288);
    for (TVEVaECFComprovanteNaoFiscal& comprovante : ComprovantesNaoFiscaisVinculado())
        if (comprovante.PermiteVinculado)
            lerComprovante(comprovante, 618);
}

void TVEVaECFDaruma::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao)
{
    CarregaFormasPagamento();
    descricao = descricao.trimmed();
    if (AchaFPGDescricao(descricao, true))
        throw EVEVaECFErro("Forma de Pagamento já cadastrada");
    int numero = NumeroOu(posicao, -1);
    if (FS2000())
        throw EVEVaECFErro("ProgramaFormaPagamento ainda não implemenado na FS2000");
    if (mfd_) {
        if (numero < 2 || numero > 15)
            numero = PrimeiraLivre(2, entradasMFD, [this](int n) { return AchaFPGIndice(DoisDigitos(n)) != nullptr; });
        if (numero > entradasMFD)
            throw EVEVaECFErro("Não há espaço para programar novas Formas de Pagamento");
        EnviaComando(Montador()
                         .Literal("\x1C\x43\xCB")
                         .Numero(numero, 2)
                         .Texto(CodificarPaginaDeCodigoECF(descricao), tamanhoMFD)
                         .Bytes());
        CarregaFormasPagamento();
        return;
    }
    if (numero < 0 || numero > 15)
        numero = PrimeiraLivre(0, letrasAntigas, [this](int n) { return AchaFPGIndice(Letra(n)) != nullptr; });
    if (numero > 15)
        throw EVEVaECFErro("Não há espaço para programar novas Formas de Pagamento");
    EnviaComando(Montador()
                     .Literal("\x1B\xDA"
                              "PG")
                     .Literal(permiteVinculado ? "V" : "X")
                     .Literal(Letra(numero).toLatin1())
                     .Texto(CodificarPaginaDeCodigoECF(descricao), 17)
                     .Bytes());
    formasPagamento_->push_back(
        {.Indice = Letra(numero), .Descricao = descricao, .PermiteVinculado = permiteVinculado});
    if (permiteVinculado && !AchaCNFVincDescricao(descricao)) {
        QString vinculado = descricao;
        ProgramaComprovanteNaoFiscal(vinculado, "V", {});
    }
}

void TVEVaECFDaruma::CarregaRelatoriosGerenciais()
{
    TVEVaECFClass::CarregaRelatoriosGerenciais();
    try {
        if (FS2000())
            throw EVEVaECFErro("ProgramaRelatorioGerencial ainda não implemenado na FS2000");
        if (!mfd_)
            throw EVEVaECFErro("ECF FS345 não suporta RelatorioGerencial");
        const QByteArray titulos = RetornaInfoECF("128");
        const QByteArray contadores = RetornaInfoECF("044");
        for (int i = 1; i <= entradasMFD; ++i) {
            const QByteArray titulo = titulos.mid(tamanhoMFD * (i - 1), tamanhoMFD);
            if (Programada(titulo))
                relatoriosGerenciais_->push_back(
                    {.Indice = DoisDigitos(i),
                     .Descricao = DecodificarPaginaDeCodigoECF(titulo).trimmed(),
                     .Contador = int(Resposta(contadores).Trecho(4 * (i - 1) + 1, 4).Inteiro())});
        }
    } catch (...) {
        relatoriosGerenciais_.reset();
        throw;
    }
}

void TVEVaECFDaruma::ProgramaRelatorioGerencial(QString& descricao, const QString& posicao)
{
    CarregaRelatoriosGerenciais();
    descricao = descricao.trimmed();
    int numero = NumeroOu(posicao, -1);
    if (AchaRGDescricao(descricao, true))
        throw EVEVaECFErro("Relatório Gerencial (" + descricao + ") já existe.");
    if (numero < 2 || numero > entradasMFD)
        numero = PrimeiraLivre(2, entradasMFD, [this](int n) { return AchaRGIndice(DoisDigitos(n)) != nullptr; });
    if (numero > entradasMFD)
        throw EVEVaECFErro("Não há espaço para programar novos RGs");
    EnviaComando(Montador()
                     .Literal("\x1C\x43\xCD")
                     .Numero(numero, 2)
                     .Texto(CodificarPaginaDeCodigoECF(descricao), tamanhoMFD)
                     .Bytes());
    CarregaRelatoriosGerenciais();
}

void TVEVaECFDaruma::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao)
{
    CarregaComprovantesNaoFiscais();
    descricao = descricao.trimmed();
    int numero = NumeroOu(posicao, -1);
    if (FS2000())
        throw EVEVaECFErro("ProgramaComprovanteNaoFiscal ainda não implemenado na FS2000");
    const auto existe = [&] { return EVEVaECFErro("Comprovante não fiscal (" + descricao + ") já existe."); };
    if (mfd_) {
        if (AchaCNFDescricao(descricao, true))
            throw existe();
        if (numero < 3 || numero > entradasMFD)
            numero = PrimeiraLivre(3, entradasMFD, [this](int n) { return AchaCNFIndice(DoisDigitos(n)) != nullptr; });
        if (numero > entradasMFD)
            throw EVEVaECFErro("Não há espaço para programar novas CNFs");
        EnviaComando(Montador()
                         .Literal("\x1C\x43\xCC")
                         .Numero(numero, 2)
                         .Texto(CodificarPaginaDeCodigoECF(descricao), tamanhoMFD)
                         .Bytes());
    } else {
        const QString genero = tipo.trimmed().isEmpty() ? "V" : tipo.trimmed().toUpper();
        if (genero.size() != 1 || !QString("V+-").contains(genero))
            throw EVEVaECFErro("Os Tipos válidos para Daruma são:\r\nV  Comprovante Vinculado\r\n"
                               "+  Entrada de Recursos\r\n-  Saida de Recursos");
        if (genero == "V" ? AchaCNFVincDescricao(descricao) != nullptr : AchaCNFDescricao(descricao, true) != nullptr)
            throw existe();
        EnviaComando(Montador()
                         .Literal("\x1B\xE2")
                         .Literal(genero.toLatin1())
                         .Texto(CodificarPaginaDeCodigoECF(descricao), 21)
                         .Bytes());
    }
    CarregaComprovantesNaoFiscais();
}

} // namespace velvora::ecf
