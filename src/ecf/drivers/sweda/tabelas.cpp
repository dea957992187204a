// The four tables: tax rates, payment forms, management reports and non-fiscal vouchers, their loading from the
// table groups, their totals from the information groups, and their programming.
#include "ecf/drivers/sweda/sweda.h"

#include "ecf/drivers/sweda/familia.h"

#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

constexpr int aliquotasDaTabela = 15, formasDaTabela = 20, relatoriosDaTabela = 30, comprovantesDaTabela = 50;
// Ten entries of 16 characters, ten of 15, and fifty of 15.
constexpr qsizetype maiorTabelaDeFormas = 160, maiorTabelaDeFormasAntiga = 150, maiorTabelaDeComprovantes = 750;

/// The characters from `inicio` to `fim`, both counted from 1.
QByteArray Entre(const QByteArray& resposta, qsizetype inicio, qsizetype fim)
{
    // The end is included, hence the one added: 94 to 108 is 15 characters.
    return Resposta(resposta).Trecho(inicio, fim - inicio + 1).Bytes();
}

// Cuts as well as pads. The tables are runs of fixed-width entries, so one long name would shift
// all that follow it.
QByteArray Preenchido(const QByteArray& texto, int largura)
{
    return texto.leftJustified(largura, ' ', true);
}

QString Zeros(int valor, int digitos)
{
    return QString::number(valor).rightJustified(digitos, '0');
}

// Zero stands for "no position given", which the callers then replace by a free place or the end
// of the table.
int NumeroOuZero(const QString& texto)
{
    bool numero = false;
    const int valor = texto.trimmed().toInt(&numero);
    return numero ? valor : 0;
}

} // namespace

// Tax rates

void TVEVaECFSweda::CarregaAliquotas()
{
    TVEVaECFClass::CarregaAliquotas();
    try {
        // Generations from B on have shorter records. The length handed on must match the records
        // read with the same flag.
        const bool curtos = VersaoSweda() >= swdB;
        sweda::AdicionarAliquotas(*aliquotas_, sweda::RegistrosDasAliquotas(*this, curtos), curtos ? 7 : 16,
                                  curtos ? 4 : 9);
    } catch (...) {
        // A list filled halfway would pass for a loaded one, so it is dropped and the next use
        // loads it again.
        aliquotas_.reset();
        throw;
    }
}

// Totals are matched to rates by their place in the list, not by index. Generation A gets none,
// and its rates keep the totals they had.
void TVEVaECFSweda::LerTotaisAliquota()
{
    TVEVaECFAliquotas& aliquotas = Aliquotas();
    if (VersaoSweda() < swdB)
        return;
    QByteArray registros;
    // One record of 15 characters comes from "273" and seven from each of the next two groups,
    // which makes the 15 of the table.
    if (const QByteArray r = Consulta("273"); !r.isEmpty())
        registros += Entre(r, 94, 108);
    if (const QByteArray r = Consulta("274"); !r.isEmpty())
        registros += Entre(r, 8, 112);
    if (const QByteArray r = Consulta("275"); !r.isEmpty())
        registros += Entre(r, 8, 112);
    // Each record has three characters before a total of 12. The second rate (`k` = 1) therefore
    // reads characters 19 to 30.
    for (qsizetype k = 0; k < std::ssize(aliquotas); ++k)
        aliquotas[k].Total = Resposta(registros).Trecho(15 * k + 4, 12).Valor();
}

void TVEVaECFSweda::ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao)
{
    // Formatted before the table is read, so a rate that does not fit its field raises at once.
    const QByteArray valor = Z(aliquota, 4, 2);
    CarregaAliquotas();
    int n = NumeroOuZero(posicao);
    // Without a usable position the first number free under both "T" and "S" is taken, since the
    // two kinds share one numbering. With all 15 taken `n` ends at 16 and raises below.
    if (n < 1 || n > aliquotasDaTabela) {
        for (n = 1; n <= aliquotasDaTabela; ++n)
            if (!AchaICMSIndice("T" + Zeros(n, 2)) && !AchaICMSIndice("S" + Zeros(n, 2)))
                break;
    }
    if (n > aliquotasDaTabela)
        throw EVEVaECFErro("Não há espaço para programar novas Aliquotas");
    const char letra = tipo == Tributo::ISSQN ? 'S' : 'T';
    EnviaComando("33" + QByteArray(1, letra) + Zeros(n, 2).toLatin1() + valor);
    // Added by hand at the end of the list, which saves reading the table again.
    aliquotas_->Add({.Indice = letra + Zeros(n, 2), .Aliquota = aliquota, .Tipo = TributoDe(QChar(letra))});
}

// Gives back a rate, or null with a fixed code written into `aliquotaICMS` for the exempt kinds,
// so callers must look at the text after a null. An index that is not in the table raises.
TVEVaECFAliquota* TVEVaECFSweda::AchaICMSAliquota(QString& aliquotaICMS)
{
    QString texto = aliquotaICMS;
    // A doubled letter loses its first: "TT03" becomes "T03".
    if (texto.startsWith("TT") || texto.startsWith("SS"))
        texto = texto.mid(1, 5).trimmed();
    QString codigo;
    bool indice = false;
    // These three come before the general "S" further down, which would otherwise treat them as
    // the index of a service rate.
    if (texto.startsWith("SF"))
        codigo = "FS1";
    else if (texto.startsWith("SN"))
        codigo = "NS1";
    else if (texto.startsWith("SI"))
        codigo = "IS1";
    else if (texto.startsWith('F') || texto.startsWith('I') || texto.startsWith('N'))
        codigo = texto.left(1) + "  ";
    else if (texto.startsWith('S') || texto.startsWith('T')) {
        // The letter is put in front and skipped again in the lookup. What counts is the padding:
        // "T03" is searched as it is, "S5" as "S5" and a blank.
        texto = "T" + texto.left(1) + texto.mid(1, 2).leftJustified(2, ' ');
        indice = true;
    }
    if (!codigo.isEmpty()) {
        aliquotaICMS = codigo;
        return nullptr;
    }
    if (indice) {
        TVEVaECFAliquota* aliquota = AchaICMSIndice(texto.mid(1, 3));
        if (!aliquota)
            throw EVEVaECFErro("Aliquota não encontrada: " + aliquotaICMS);
        aliquotaICMS = aliquota->Indice;
        return aliquota;
    }
    // Anything else, such as a plain percentage, is left to the base class.
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

// Payment forms

void TVEVaECFSweda::CarregaFormasPagamento()
{
    QByteArray registros;
    // Generations D and ST send whole records of 16 characters, the voucher flag and then the
    // name: 3, 7, 6 and 4 of them, the 20 of the table.
    if (VersaoSweda() >= swdD) {
        const std::pair<const char*, std::pair<int, int>> grupos[] = {
            {"295", {36, 83}}, {"296", {8, 119}}, {"29Q", {8, 103}}, {"29R", {8, 71}}};
        for (const auto& [consulta, trecho] : grupos) {
            const QByteArray r = EnviaComando(consulta);
            // A group that is not answered ends the reading, and the forms gathered so far are
            // kept.
            if (!r.startsWith(".+T"))
                break;
            registros += Entre(r, trecho.first, trecho.second);
        }
    } else if (const QByteArray r = EnviaComando("295"); r.startsWith(".+T")) {
        const qsizetype inicio = VersaoSweda() <= swdA ? 72 : 36;
        // Here names and flags come apart, and each flag is put before its name to form the same
        // record of 16. On generation B the names start at 36, 51 and 66 and their flags are
        // characters 81 to 83.
        for (int j = 0; j < 3; ++j)
            registros += Entre(r, 81 + j, 81 + j) + Resposta(r).Trecho(inicio + 15 * j, 15).Bytes();
        if (const QByteArray r6 = EnviaComando("296"); r6.startsWith(".+T"))
            for (int j = 0; j < 7; ++j)
                registros += Entre(r6, 113 + j, 113 + j) + Resposta(r6).Trecho(8 + 15 * j, 15).Bytes();
    }
    // Called after the queries, so an exception in one of them leaves the present list as it was.
    TVEVaECFClass::CarregaFormasPagamento();
    for (int i = 1; i <= formasDaTabela; ++i) {
        QByteArray registro = registros.mid(16 * (i - 1), 16);
        while (registro.endsWith(' '))
            registro.chop(1);
        const QByteArray nome = registro.mid(1);
        // The first record without a name ends the list, even if its flag is there. It also guards
        // the flag read below, as an empty record has no first character.
        if (nome.isEmpty())
            break;
        formasPagamento_->push_back({.Indice = Zeros(i, 2),
                                     .Descricao = DecodificarPaginaDeCodigoECF(nome),
                                     .PermiteVinculado = registro[0] != 'N'});
    }
}

void TVEVaECFSweda::LerTotaisFormaPagamento()
{
    if (VersaoSweda() < swdB)
        return;
    TVEVaECFFormasPagamento& formas = FormasPagamento();
    QByteArray registros;
    // Seven records come from "276" and three from "277", each with four characters before a total
    // of 12.
    if (const QByteArray r = Consulta("276"); !r.isEmpty())
        registros += Entre(r, 8, 119);
    if (const QByteArray r = Consulta("277"); !r.isEmpty())
        registros += Entre(r, 8, 55);
    if (ST())
        if (const QByteArray r = Consulta("27L"); !r.isEmpty())
            for (int i = 0; i < 10; ++i)
                registros += "0000" + Resposta(r).Trecho(8 + 12 * i, 12).Bytes();
    for (qsizetype k = 0; k < std::ssize(formas); ++k)
        formas[k].Total = Resposta(registros).Trecho(16 * k + 5, 12).Valor();
}

// ST takes the one new entry, while C and D get their whole table back with the entry placed in
// it. A position outside 1 to 10 appends.
void TVEVaECFSweda::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao)
{
    const TVEVaECFSwedaVersao versao = VersaoSweda();
    // Generations before D are not given the choice: the form is programmed as allowing a voucher.
    if (versao < swdD)
        permiteVinculado = true;
    const QByteArray nome = Preenchido(Texto(descricao), 15);
    const QByteArray entrada = (versao >= swdC ? QByteArray(permiteVinculado ? "S" : "N") : QByteArray()) + nome;
    QByteArray tabela;
    if (versao == swdST) {
        tabela = entrada;
    } else {
        CarregaFormasPagamento();
        const qsizetype tamanho = versao >= swdC ? 16 : 15;
        // Generations A and B take the new entry alone.
        if (versao >= swdC)
            for (const TVEVaECFFormaPagamento& forma : *formasPagamento_)
                tabela += QByteArray(forma.PermiteVinculado ? "S" : "N") +
                          Preenchido(CodificarPaginaDeCodigoECF(forma.Descricao), 15);
        int p = NumeroOuZero(posicao);
        if (p < 1 || p > 10)
            p = 0;
        if (p == 0)
            tabela += entrada;
        else
            tabela.insert(std::min(tamanho * (p - 1), tabela.size()), entrada);
        // Checked before sending: an eleventh entry of 16 would make 176 characters.
        if (tabela.size() > (versao >= swdC ? maiorTabelaDeFormas : maiorTabelaDeFormasAntiga))
            throw EVEVaECFErro("Não há espaço para programar novas Formas de Pagamento");
    }
    EnviaComando("39" + tabela);
    // The printer numbers the new form; the list is read again rather than guessed.
    formasPagamento_.reset();
}

// Management reports

void TVEVaECFSweda::CarregaRelatoriosGerenciais()
{
    TVEVaECFClass::CarregaRelatoriosGerenciais();
    // Printers without MFD keep the list as the base class prepared it, with no query sent.
    if (!mfd_)
        return;
    try {
        QByteArray nomes;
        // Eight names of 15 characters in each of the first three groups and six in the last, 30
        // in all.
        const std::pair<const char*, int> grupos[] = {{"29M", 127}, {"29N", 127}, {"29O", 127}, {"29P", 97}};
        for (const auto& [consulta, fim] : grupos) {
            const QByteArray r = EnviaComando(consulta);
            // Entries are added after all names are in, so leaving here adds none.
            if (!r.startsWith(".+T"))
                return;
            nomes += Entre(r, 8, fim);
        }
        QByteArray contadores;
        // Thirty counters of four digits. Without this reply the reports are still listed, with
        // their counters at zero.
        if (const QByteArray r = EnviaComando("27K"); r.startsWith(".+C"))
            contadores = Entre(r, 8, 127);
        for (int i = 1; i <= relatoriosDaTabela; ++i) {
            const QByteArray nome = nomes.mid(15 * (i - 1), 15).trimmed();
            // An empty place, or one whose second byte is 0xFF, is skipped but still counted, so
            // the index stays the place in the printer's table.
            if (nome.isEmpty() || (nome.size() > 1 && quint8(nome[1]) == 0xFF))
                continue;
            relatoriosGerenciais_->push_back({.Indice = Zeros(i, 2),
                                              .Descricao = DecodificarPaginaDeCodigoECF(nome),
                                              .Contador = NumeroOuZero(contadores.mid(4 * (i - 1), 4))});
        }
    } catch (...) {
        relatoriosGerenciais_.reset();
        throw;
    }
}

// Trims the caller's description in place and reads the list first, since both the search for a
// duplicate and the search for a free place depend on it.
void TVEVaECFSweda::ProgramaRelatorioGerencial(QString& descricao, const QString& posicao)
{
    CarregaRelatoriosGerenciais();
    descricao = descricao.trimmed();
    bool numero = false;
    int n = posicao.toInt(&numero);
    if (!numero)
        n = -1;
    if (!mfd_)
        throw EVEVaECFErro("Impressoras sem MFD não suportam Programação de Relatórios Gerenciais");
    if (AchaRGDescricao(descricao, true, true))
        throw EVEVaECFErro("Relatório Gerencial (" + descricao + ") já existe.");
    // Place 1 is not handed out. The search runs from 2 to 30 and leaves 31 when all are taken,
    // which raises below.
    if (n < 2 || n > relatoriosDaTabela) {
        n = relatoriosDaTabela + 1;
        for (int livre = 2; livre <= relatoriosDaTabela; ++livre)
            if (!AchaRGIndice(Zeros(livre, 2))) {
                n = livre;
                break;
            }
    }
    if (n > relatoriosDaTabela)
        throw EVEVaECFErro("Não há espaço para programar novos RGs");
    // The name alone is sent. The list is then read again, so the new report's index comes from
    // the printer's table and not from `n`.
    EnviaComando("32" + Preenchido(Texto(descricao), 15));
    CarregaRelatoriosGerenciais();
}

// Non-fiscal vouchers

void TVEVaECFSweda::CarregaComprovantesNaoFiscais()
{
    std::vector<std::pair<QByteArray, int>> grupos{{"297", 127}, {"298", 127}};
    if (VersaoSweda() >= swdB)
        grupos.insert(grupos.end(), {{"299", 127}, {"29A", 127}, {"29B", 127}, {"29C", 127}, {"29D", 67}});
    else
        grupos.push_back({"299", 67});
    QByteArray nomes;
    for (const auto& [consulta, fim] : grupos) {
        const QByteArray r = EnviaComando(consulta);
        if (!r.startsWith(".+T"))
            return; // the list stays as it was
        nomes += Entre(r, 8, fim);
    }
    // Comes after every group has answered, because until then the present list must survive.
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    for (int i = 1; i <= comprovantesDaTabela; ++i) {
        const QByteArray nome = nomes.mid(15 * (i - 1), 15).trimmed();
        if (nome.isEmpty())
            continue;
        // The first two names have letters for indexes, padded to two characters, and the
        // numbering starts at the third, which is "01".
        const QString indice = i == 1 ? "A " : i == 2 ? "B " : Zeros(i - 2, 2);
        comprovantesNaoFiscais_->push_back({.Indice = indice, .Descricao = DecodificarPaginaDeCodigoECF(nome)});
    }
}

void TVEVaECFSweda::LerTotaisComprovanteNaoFiscal()
{
    if (VersaoSweda() < swdB)
        return;
    TVEVaECFComprovantesNaoFiscais& comprovantes = ComprovantesNaoFiscais();
    QByteArray registros;
    // Two records come from "277", seven from each of the six groups that follow and six from
    // "27E": fifty of 16 characters.
    if (const QByteArray r = Consulta("277"); !r.isEmpty())
        registros += Entre(r, 88, 119);
    for (const char* consulta : {"278", "279", "27A", "27B", "27C", "27D"})
        if (const QByteArray r = Consulta(consulta); !r.isEmpty())
            registros += Entre(r, 8, 119);
    if (const QByteArray r = Consulta("27E"); !r.isEmpty())
        registros += Entre(r, 8, 103);
    // The first two vouchers have no record here, so the third (`k` = 2) takes the first one: four
    // digits of counter, then a total of 12.
    for (qsizetype k = 2; k < std::ssize(comprovantes); ++k) {
        const Resposta registro = Resposta(registros).Trecho(16 * (k - 2) + 1, 16);
        comprovantes[k].Contador = NumeroOuZero(registro.Trecho(1, 4).Texto());
        comprovantes[k].Total = registro.Trecho(5, 12).Valor();
    }
}

void TVEVaECFSweda::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao)
{
    // An empty type counts as an entry of funds; any sign but the three listed raises before the
    // voucher is programmed.
    const QString sinal = tipo.trimmed().isEmpty() ? QString("+") : tipo;
    if (sinal != "&" && sinal != "+" && sinal != "-")
        throw EVEVaECFErro("Os Tipos válidos para Sweda são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n"
                           "+  Entrada de Recursos\r\n-  Saida de Recursos\r\n\r\nDentro de um Grupo (titulo) deve ter"
                           "\r\napenas legendas de mesmo sinal");
    const TVEVaECFComprovantesNaoFiscais& comprovantes = ComprovantesNaoFiscais();
    QByteArray tabela;
    int p = 0;
    // ST gets the new entry alone. The others get their whole table back, without the first two
    // vouchers, which the numbering leaves out as well.
    if (!ST()) {
        for (qsizetype k = 2; k < std::ssize(comprovantes); ++k)
            tabela += Preenchido(CodificarPaginaDeCodigoECF(comprovantes[k].Descricao), 15);
        p = NumeroOuZero(posicao);
        if (p < 1 || p > comprovantesDaTabela)
            p = 0;
    }
    // The sign is part of the 15 characters, so 14 are left for the description and the rest is
    // cut.
    const QByteArray entrada = Preenchido(Texto(sinal + descricao), 15);
    if (p == 0)
        tabela += entrada;
    else
        tabela.insert(std::min<qsizetype>(15 * (p - 1), tabela.size()), entrada);
    // Tested before the command goes out, so a full table on the printer is not touched.
    if (tabela.size() > maiorTabelaDeComprovantes)
        throw EVEVaECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
    EnviaComando("38N" + tabela);
    // The printer numbers the new voucher; the list is read again rather than guessed.
    comprovantesNaoFiscais_.reset();
}

TVEVaECFComprovanteNaoFiscal* TVEVaECFSweda::AchaCNFDescricao(const QString& descricao, bool buscaExata,
                                                              bool ignorarCase)
{
    // The text sought is trimmed and the stored names are not. When `ignorarCase` is set both
    // sides go to capitals.
    const QString procurada = ignorarCase ? descricao.trimmed().toUpper() : descricao.trimmed();
    for (TVEVaECFComprovanteNaoFiscal& comprovante : ComprovantesNaoFiscais()) {
        const QString nome = ignorarCase ? comprovante.Descricao.toUpper() : comprovante.Descricao;
        // Each name is tried whole and then without its first character, because a name programmed
        // here starts with its sign: "SANGRIA" also finds "+SANGRIA". The first match in list
        // order wins, and unless `buscaExata` is set a beginning is enough.
        for (const qsizetype inicio : {0, 1}) {
            const QString resto = nome.mid(inicio);
            if (resto.startsWith(procurada) && (!buscaExata || resto == procurada))
                return &comprovante;
        }
    }
    return nullptr;
}

} // namespace velvora::ecf
