/*
 * Plays a fiscal printer from raw bytes to reply. Receber gathers bytes in entrada_,
 * TamanhoDoQuadro finds where a command ends, and Atender checks the frame and builds the answer.
 * The answer comes from a result scripted by the test or, failing that, from Executar, which works
 * on the registers and hands reads to Ler, sales to Vender, closing to Encerrar and the Z to
 * Reduzir. What a command may do depends on aberto_, pago_ and tipoUltimoDocumento_, so a coupon
 * has to be opened, sold on, paid and closed in that order. The free functions at the top
 * translate between wire text and values.
 */
#include "support/fiscnet/impressora_fiscnet.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velvora::test {
namespace {

using Params = std::map<QByteArray, QByteArray>;

constexpr int erroDeEstado = 8010, registradorInexistente = 8002, semTotal = 11017;

// Leaves only printable ASCII between the quotes: a line feed becomes \x0a, a quote becomes \" and
// a backslash becomes \x5c. Decodificado undoes this.
QByteArray Texto(const QByteArray& nome, const QByteArray& valor)
{
    QByteArray codificado;
    for (const char byte : valor) {
        const auto c = quint8(byte);
        if (c < 0x20 || c >= 0x80 || c == '\\')
            codificado += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0');
        else if (c == '"')
            codificado += "\\\"";
        else
            codificado += byte;
    }
    return nome + "=\"" + codificado + '"';
}

QByteArray Numero(const QByteArray& nome, qint64 valor)
{
    return nome + '=' + QByteArray::number(valor);
}

/// With thousands points, as the printer writes money.
QByteArray Moeda(qint64 centavos)
{
    // The sign is set aside here and put back at the end, since dividing -5 by 100 gives 0 and
    // would lose it; -5 cents comes out as "-0,05".
    const QByteArray inteiro = QByteArray::number(std::abs(centavos) / 100);
    QByteArray milhares;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        // A point goes before a digit when the digits left, itself included, are a multiple of
        // three: 1234567 cents has the whole part "12345", gets its point at i = 2 and ends as
        // "12.345,67".
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            milhares += '.';
        milhares += inteiro[i];
    }
    return (centavos < 0 ? "-" : "") + milhares + ',' +
           QByteArray::number(std::abs(centavos) % 100).rightJustified(2, '0');
}

/// "2,5" and "-10" as the driver writes them.
double Decimal(const QByteArray& texto)
{
    bool valido = false;
    const double valor = QByteArray(texto).replace(',', '.').toDouble(&valido);
    EXPECT_TRUE(valido) << texto.toStdString();
    return valor;
}

// Rounds instead of cutting, because a decimal fraction is seldom exact in a double: "0,29" times
// 100 is slightly under 29 and a plain cast would give 28.
qint64 Centavos(const QByteArray& texto)
{
    return std::llround(Decimal(texto) * 100);
}

// Turns \x and two hex digits into one byte, and any other escaped character into itself, so \x41
// gives A and \" gives a quote. A backslash at the very end has nothing to escape and stays as it
// is.
QByteArray Decodificado(const QByteArray& texto)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\\' && i + 1 < texto.size()) {
            const char seguinte = texto[++i];
            if (seguinte == 'x' && i + 2 < texto.size()) {
                bytes += char(texto.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                bytes += seguinte;
            }
        } else {
            bytes += texto[i];
        }
    }
    return bytes;
}

/// The parameters of a command, in the order that they came, decoded.
std::vector<std::pair<QByteArray, QByteArray>> LerParametros(const QByteArray& texto)
{
    // A list and not a map, so that order and repeated names survive for the note of the command
    // that Atender makes.
    std::vector<std::pair<QByteArray, QByteArray>> params;
    qsizetype i = 0;
    while (i < texto.size()) {
        const qsizetype igual = texto.indexOf('=', i);
        if (igual < 0) {
            ADD_FAILURE() << "parâmetro sem valor: " << texto.mid(i).toStdString();
            break;
        }
        const QByteArray nome = texto.mid(i, igual - i);
        // The character after the equals sign chooses the form: a quote for text, # for dates and
        // times, anything else for a bare value up to the next space. The blank stands in when the
        // equals sign ends the text, which then gives an empty value.
        const char abertura = igual + 1 < texto.size() ? texto[igual + 1] : ' ';
        qsizetype fim = igual + 1;
        QByteArray valor;
        if (abertura == '"') {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // value. Decoding has to wait until the end is found, as decoded text no longer shows
            // which quotes were escaped.
            for (fim = igual + 2; fim < texto.size() && texto[fim] != '"'; ++fim)
                if (texto[fim] == '\\')
                    ++fim;
            valor = Decodificado(texto.mid(igual + 2, fim - igual - 2));
            ++fim;
        } else if (abertura == '#') {
            fim = texto.indexOf('#', igual + 2);
            valor = texto.mid(igual + 2, fim - igual - 2);
            ++fim;
        } else {
            fim = texto.indexOf(' ', igual);
            if (fim < 0)
                fim = texto.size();
            valor = texto.mid(igual + 1, fim - igual - 1);
        }
        // In each form fim now stands just past the value, where only the separating space or the
        // end of the text may follow.
        EXPECT_TRUE(fim >= texto.size() || texto[fim] == ' ') << "depois de " << nome.toStdString();
        params.emplace_back(nome, valor);
        i = fim + 1;
    }
    return params;
}

/// "TotalDiaNaoFiscal[03]" gives 3; -1 for a register of another name.
int Indice(const QByteArray& registrador, const QByteArray& nome)
{
    // The bracket is part of the comparison, so a longer name that merely begins with nome does
    // not match. The index is what remains without the name and the two brackets.
    if (!registrador.startsWith(nome + '[') || !registrador.endsWith(']'))
        return -1;
    return registrador.mid(nome.size() + 1, registrador.size() - nome.size() - 2).toInt();
}

} // namespace

// A refusal always carries two parameters, even with an empty circumstance. Some branches of
// Executar rely on this and tell a refusal by its params not being empty.
ImpressoraFiscNET::Resultado ImpressoraFiscNET::Erro(int codigo, const QByteArray& nome,
                                                     const QByteArray& circunstancia)
{
    return {{Texto("NomeErro", nome), Texto("Circunstancia", circunstancia)}, codigo};
}

// COO is inherited, so it cannot have a default in this class or a place in the initializer list,
// and gets its starting value in the body.
ImpressoraFiscNET::ImpressoraFiscNET() : ModeloDeImpressora('|', {})
{
    COO = 100;
}

// One call may complete several commands, whose replies are joined, or none, in which case the
// bytes wait in entrada_ for the next call.
QByteArray ImpressoraFiscNET::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        entrada_ += byte;
        const qsizetype tamanho = TamanhoDoQuadro();
        // Drops what was gathered, so that the next byte is judged as the start of a new frame;
        // without this the bad first byte would spoil the commands that follow.
        if (tamanho < 0) {
            ADD_FAILURE() << "não é um comando: " << entrada_.toStdString();
            entrada_.clear();
            NovoQuadro();
        } else if (tamanho > 0) {
            saida += Atender(entrada_.left(tamanho));
            // The reading position belongs to the frame just removed, so entrada_ and the state
            // that NovoQuadro resets must change together.
            entrada_.remove(0, tamanho);
            NovoQuadro();
        }
    }
    return saida;
}

qsizetype ImpressoraFiscNET::TamanhoDoQuadro()
{
    // Receber has just appended a byte, so entrada_ is not empty here.
    if (entrada_.front() != '{')
        return -1;
    // Goes on from lido_ with no reset, which is why both lido_ and entreAspas_ are members. A
    // brace inside quotes is passed over as plain text.
    for (; lido_ < entrada_.size(); ++lido_) {
        const char c = entrada_[lido_];
        if (entreAspas_) {
            if (c == '\\')
                ++lido_;
            else if (c == '"')
                entreAspas_ = false;
        } else if (c == '"') {
            entreAspas_ = true;
        } else if (c == '}') {
            return lido_ + 1;
        } else if (quint8(c) < 0x20 || quint8(c) >= 0x80) {
            return -1; // such bytes travel escaped
        }
    }
    // No closing brace yet: 0 makes Receber wait for more bytes.
    return 0;
}

void ImpressoraFiscNET::NovoQuadro()
{
    // Reading starts at 1 because the opening brace at 0 has its own check in TamanhoDoQuadro.
    lido_ = 1;
    entreAspas_ = false;
}

QByteArray ImpressoraFiscNET::Atender(const QByteArray& quadro)
{
    // Taken once per command, before anything else. A deaf printer neither checks nor notes the
    // command and leaves ultimoCont_ alone, as if the bytes had never come.
    const FalhaDaLinha falha = ProximaFalha();
    if (falha == FalhaDaLinha::Surda)
        return {};

    // The closing number is the count of bytes before the last semicolon, as in
    // {12;LeInteiro;NomeInteiro="COO";31}. Taking the first two semicolons from the front and this
    // one from the back keeps a semicolon inside a quoted value from being read as a separator.
    const qsizetype ultimo = quadro.lastIndexOf(';');
    EXPECT_EQ(quadro.mid(ultimo + 1, quadro.size() - ultimo - 2).toInt(), ultimo) << quadro.toStdString();
    const qsizetype primeiro = quadro.indexOf(';');
    const qsizetype segundo = quadro.indexOf(';', primeiro + 1);
    const int cont = quadro.mid(1, primeiro - 1).toInt();
    // A command that never arrived leaves a gap, but a number is never used twice in a row.
    EXPECT_TRUE(cont >= 1 && cont <= 250 && cont != ultimoCont_) << "contador " << cont << " depois de " << ultimoCont_;
    ultimoCont_ = cont;
    const QByteArray nome = quadro.mid(primeiro + 1, segundo - primeiro - 1);
    EXPECT_FALSE(nome.isEmpty() || nome.contains(' ')) << quadro.toStdString();

    // The command is noted as its name and parameters joined by bars, such as
    // PagaCupom|CodMeioPagamento=0|Valor=10,00. The note keeps the order and any repeated name,
    // while the map keeps the last value of a name.
    QByteArray anotado = nome;
    Params params;
    for (const auto& [chave, valor] : LerParametros(quadro.mid(segundo + 1, ultimo - segundo - 1))) {
        anotado += '|' + chave + '=' + valor;
        params[chave] = valor;
    }

    // A result from Anotar comes first. Next, tabela is searched with the full note and then with
    // one field fewer each time, so LeInteiro|NomeInteiro=COO wins over plain LeInteiro. A
    // scripted result bypasses Executar, so the command then changes no register there.
    std::optional<Resultado> resultado = Anotar(anotado);
    for (QByteArrayList campos = anotado.split('|'); !resultado && !campos.isEmpty(); campos.removeLast())
        if (const auto linha = tabela.find(campos.join('|')); linha != tabela.end())
            resultado = linha->second;
    if (!resultado)
        resultado = Executar(nome, params);
    // Comes after the command was carried out: the books have changed although the driver hears
    // nothing. ultimaResposta_ is left alone, as this reply was not built.
    if (falha == FalhaDaLinha::Muda)
        return {};

    QByteArray resposta = '{' + QByteArray::number(cont) + ';' + QByteArray::number(resultado->codigo) + ';' +
                          resultado->params.join(' ');
    // The size is taken before the tail is added, so it counts the bytes before the last
    // semicolon, as in a command: {12;0;ValorInteiro=100;22}.
    resposta += ';' + QByteArray::number(resposta.size()) + '}';
    // Stores this reply and takes out the one before it. For a late reply the old one goes first,
    // with its old counter, so the driver has to skip it to reach its own; after no earlier reply
    // it is empty.
    const QByteArray anterior = std::exchange(ultimaResposta_, resposta);
    return falha == FalhaDaLinha::RespostaAtrasada ? anterior + resposta : resposta;
}

// pago_ counts only while a coupon is open, because Encerrar leaves it set and the next
// AbreCupomFiscal clears it.
int ImpressoraFiscNET::Estado() const
{
    switch (aberto_) {
    case Documento::Cupom: return pago_ ? 4 : 2;
    case Documento::NaoFiscal: return 128;
    case Documento::Relatorio: return 32;
    default: return 1;
    }
}

// The name of the command chooses the group of registers; a name other than LeTexto and LeInteiro
// means money. A register that its group lacks is refused with 8002.
ImpressoraFiscNET::Resultado ImpressoraFiscNET::Ler(const QByteArray& nome, const QByteArray& registrador)
{
    if (nome == "LeTexto") {
        // Looked up ahead of textos, so a text stored under this name by EscreveTexto would not be
        // seen.
        if (registrador == "DadosUltimaReducaoZ")
            return {{Texto("ValorTexto", dadosUltimaReducaoZ)}};
        const auto texto = textos.find(registrador);
        if (texto == textos.end())
            return Erro(registradorInexistente, "ErroProtNomeRegistrador", registrador);
        return {{Texto("ValorTexto", texto->second)}};
    }
    if (nome == "LeInteiro") {
        // Built anew on each call, so that it holds the present values of the counters.
        const std::map<QByteArray, qint64> inteiros{
            {"COO", COO},
            {"CCF", CCF},
            {"CRO", CRO},
            {"CRZ", CRZ},
            {"CRZRestantes", CRZRestantes},
            {"GRG", GRG},
            {"GNF", GNF},
            {"CDC", CDC},
            {"CFC", CFC},
            {"COOInicioDia", COOInicioDia_},
            {"ECF", ECF},
            {"Loja", loja},
            {"ContadorProprietarios", usuario},
            {"EstadoFiscal", Estado()},
            {"Indicadores", indicadores},
            {"Arredondamento", arredondamento},
            {"ContadorDocUltimoItemVendido", ultimoItem_},
            {"TipoUltimoDocEmitido", tipoUltimoDocumento_},
        };
        if (const auto inteiro = inteiros.find(registrador); inteiro != inteiros.end())
            return {{Numero("ValorInteiro", inteiro->second)}};
        // The register exists only while its code is programmed; otherwise the search falls
        // through to the refusal below.
        if (const int i = Indice(registrador, "CON"); i >= 0 && naoFiscais.contains(i))
            return {{Numero("ValorInteiro", naoFiscais[i].contador)}};
        if (const int i = Indice(registrador, "CER"); i >= 0 && gerenciais.contains(i))
            return {{Numero("ValorInteiro", 1)}};
        return Erro(registradorInexistente, "ErroProtNomeRegistrador", registrador);
    }

    // Also built per call. The key of VendaBrutaReducao contains the current CRZ, so only the
    // latest Z can be asked for: with CRZ at 40, index 40 answers and 39 is refused. Reading
    // meios[-2] adds a nameless cash form if a test took it out.
    std::map<QByteArray, qint64> moedas{
        {"GT", grandeTotal},
        {"TotalDocLiquido", Subtotal()},
        {"TotalDocValorPago", pago},
        {"TotalDiaVendaBruta", vendaBruta},
        {"TotalDiaAcrescimos", acrescimos},
        {"TotalDiaCancelamentosIcms", cancelamentos},
        {"TotalDiaDescontos", descontos},
        {"TotalDiaTroco", troco},
        {"TotalDiaSubstituicaoTributariaICMS", substituicao},
        {"TotalDiaIsencaoICMS", isencao},
        {"TotalDiaNaoTributadoICMS", naoTributado},
        {"TotalDiaDinheiro", meios[-2].total},
        {"VendaBrutaReducao[" + QByteArray::number(CRZ) + "]", vendaBrutaReducao_},
    };
    if (const auto moeda = moedas.find(registrador); moeda != moedas.end())
        return {{Texto("ValorMoeda", Moeda(moeda->second))}};
    if (const int i = Indice(registrador, "TotalDiaValorAliquota"); i >= 0 && aliquotas.contains(i))
        return {{Texto("ValorMoeda", Moeda(aliquotas[i].total))}};
    if (const int i = Indice(registrador, "TotalDiaMeioPagamento"); i >= 0) {
        if (i < baseDosMeios)
            return Erro(semTotal, "ErroProtIndiceRegistrador");
        // The registers follow the programmed forms after cash, in their order.
        auto meio = meios.upper_bound(-2);
        // The step is cut to the number of forms left, since advancing past the end is undefined.
        // With the default tables, index 1 gives Cartao and index 2 reaches the end, which answers
        // zero and not a refusal.
        std::advance(meio, std::min<qsizetype>(i - baseDosMeios, std::distance(meio, meios.end())));
        return {{Texto("ValorMoeda", Moeda(meio == meios.end() ? 0 : meio->second.total))}};
    }
    if (const int i = Indice(registrador, "TotalDiaNaoFiscal"); i >= 0 && naoFiscais.contains(i))
        return {{Texto("ValorMoeda", Moeda(naoFiscais[i].total))}};
    return Erro(registradorInexistente, "ErroProtNomeRegistrador", registrador);
}

// A chain of branches by command name. Where a branch refuses, it does so before it changes any
// register, so a refused command leaves the books as they were.
ImpressoraFiscNET::Resultado ImpressoraFiscNET::Executar(const QByteArray& nome, const Params& p)
{
    // A missing parameter reads as empty text, and through inteiro as 0. As 0 is also a valid
    // code, a branch that must tell the two apart has to ask p.contains first.
    const auto valor = [&](const char* chave) { return p.contains(chave) ? p.at(chave) : QByteArray(); };
    const auto inteiro = [&](const char* chave) { return valor(chave).toInt(); };
    // An empty result with code 0 when no document is open, a refusal otherwise.
    const auto livre = [&] { return aberto_ == Documento::Nenhum ? Resultado{} : Erro(erroDeEstado, "ErroCMDEstado"); };

    if (nome == "LeTexto")
        return Ler(nome, valor("NomeTexto"));
    if (nome == "LeInteiro")
        return Ler(nome, valor("NomeInteiro"));
    if (nome == "LeMoeda")
        return Ler(nome, valor("NomeDadoMonetario"));
    if (nome == "LeIndicador") {
        // This local map hides the member indicadores, the number that LeInteiro reports.
        // DiaAberto follows vendaBruta, so it is false again after a Z.
        const std::map<QByteArray, bool> indicadores{{"SensorGaveta", gavetaAberta}, {"SensorPoucoPapel", poucoPapel},
                                                     {"HorarioVerao", horarioVerao}, {"SensorCheque", false},
                                                     {"DiaAberto", vendaBruta > 0},  {"DiaFechado", false}};
        const auto indicador = indicadores.find(valor("NomeIndicador"));
        if (indicador == indicadores.end())
            return Erro(registradorInexistente, "ErroProtNomeRegistrador");
        const QByteArray texto = Texto("ValorTextoIndicador", indicador->second ? "1" : "0");
        if (indicadorSoEmTexto)
            return {{texto}};
        return {{Numero("ValorNumericoIndicador", indicador->second), texto}};
    }
    if (nome == "LeData") {
        // Any name other than these two gives the day of the last Z. Before the first one that
        // date is null and the value goes out as ##.
        const QDate dia = valor("NomeData") == "DataAbertura" ? movimento
                          : valor("NomeData") == "Data"       ? agora.date()
                                                              : horaDaUltimaReducao.date();
        return {{"ValorData=#" + dia.toString("dd/MM/yyyy").toLatin1() + '#'}};
    }
    if (nome == "LeHora") {
        // As with LeData, any other name gives the time of the last Z.
        const QTime hora = valor("NomeHora") == "Hora" ? agora.time() : horaDaUltimaReducao.time();
        return {{"ValorHora=#" + hora.toString("hh:mm:ss").toLatin1() + '#'}};
    }

    if (nome == "LeAliquota") {
        const auto aliquota = aliquotas.find(inteiro("CodAliquotaProgramavel"));
        if (aliquota == aliquotas.end())
            return Erro(8057, "ErroCMDAliquotaNaoCarregada");
        return {{Numero("CodAliquotaProgramavel", aliquota->first),
                 "PercentualAliquota=" + QByteArray::number(aliquota->second.percentual).replace('.', ','),
                 QByteArray("AliquotaICMS=") + (aliquota->second.ICMS ? 't' : 'f')}};
    }
    if (nome == "LeMeioPagamento") {
        const auto meio = meios.find(inteiro("CodMeioPagamentoProgram"));
        if (meio == meios.end())
            return Erro(8058, "ErroCMDFormaPagamentoIndefinida");
        return {{Numero("CodMeioPagamentoProgram", meio->first), Texto("NomeMeioPagamento", meio->second.nome),
                 QByteArray("PermiteVinculado=") + (meio->second.vinculado ? 't' : 'f')}};
    }
    if (nome == "LeNaoFiscal") {
        const auto naoFiscal = naoFiscais.find(inteiro("CodNaoFiscal"));
        if (naoFiscal == naoFiscais.end())
            return Erro(8059, "ErroCMDNaoFiscalIndefinido");
        return {{Numero("CodNaoFiscal", naoFiscal->first), Texto("NomeNaoFiscal", naoFiscal->second.nome)}};
    }
    if (nome == "LeGerencial") {
        const auto gerencial = gerenciais.find(inteiro("CodGerencial"));
        if (gerencial == gerenciais.end())
            return Erro(8060, "ErroCMDGerencialNaoDefinido");
        return {{Numero("CodGerencial", gerencial->first), Texto("NomeGerencial", gerencial->second)}};
    }
    // A negative code asks for the first free one from 0 up: with rates 0, 1 and 5 programmed, -1
    // gives 2. A code of 0 or more is taken as it is, even when in use.
    const auto livreEm = [](const auto& tabela, int pedido) {
        if (pedido >= 0)
            return pedido;
        int codigo = 0;
        while (tabela.contains(codigo))
            ++codigo;
        return codigo;
    };
    if (nome == "DefineAliquota") {
        const int codigo = livreEm(aliquotas, inteiro("CodAliquotaProgramavel"));
        // Replaces the whole entry, so programming a code again also sets its total of the day
        // back to zero. The same holds for payment forms and non-fiscal items below.
        aliquotas[codigo] = {Decimal(valor("PercentualAliquota")), valor("AliquotaICMS") == "t"};
        return {{Numero("CodAliquotaProgramavel", codigo)}};
    }
    if (nome == "DefineMeioPagamento") {
        // Without the check a missing code would read as 0 and overwrite the form there; as -1 it
        // asks for a free one.
        const int codigo =
            livreEm(meios, p.contains("CodMeioPagamentoProgram") ? inteiro("CodMeioPagamentoProgram") : -1);
        meios[codigo] = {valor("NomeMeioPagamento"), valor("PermiteVinculado") == "t"};
        return {{Numero("CodMeioPagamentoProgram", codigo)}};
    }
    if (nome == "DefineNaoFiscal") {
        const int codigo = livreEm(naoFiscais, inteiro("CodNaoFiscal"));
        naoFiscais[codigo] = {valor("NomeNaoFiscal")};
        return {{Numero("CodNaoFiscal", codigo)}};
    }
    if (nome == "DefineGerencial") {
        const int codigo = livreEm(gerenciais, p.contains("CodGerencial") ? inteiro("CodGerencial") : -1);
        gerenciais[codigo] = valor("NomeGerencial");
        return {{Numero("CodGerencial", codigo)}};
    }
    if (nome == "EscreveTexto") {
        textos[valor("NomeTexto")] = valor("ValorTexto");
        return {};
    }

    if (nome == "AbreCupomFiscal") {
        if (aberto_ != Documento::Nenhum)
            return Erro(erroDeEstado, "ErroCMDEstado");
        AbrirCupom();
        ++CCF;
        // Runs parallel to itens, one rate code for each item at the same index, so it has to
        // start empty with the coupon.
        aliquotasDosItens_.clear();
        aberto_ = Documento::Cupom;
        pago_ = false;
        ultimoItem_ = 0;
        return {};
    }
    if (nome == "VendeItem")
        return Vender(p);
    if (nome == "AcresceItemFiscal") {
        if (aberto_ != Documento::Cupom || itens.empty() || pago_)
            return Erro(erroDeEstado, "ErroCMDEstado");
        if (valor("Cancelar") == "t")
            return {};
        // The adjustment applies to the last item sold, so a command that names an item fails the
        // test.
        EXPECT_FALSE(p.contains("NumItem"));
        // A percentage is taken on the last item's amount and rounded to a cent: -10 on 1000 cents
        // gives -100. Negative means discount in both forms.
        const qint64 ajuste = p.contains("ValorPercentual")
                                  ? std::llround(double(itens.back()) * Decimal(valor("ValorPercentual")) / 100)
                                  : Centavos(valor("ValorAcrescimo"));
        Ajustar(ajuste, false);
        return {};
    }
    if (nome == "CancelaItemFiscal") {
        // Items count from 1, and a missing NumItem reads as 0, outside the range. An item whose
        // amount is 0 is refused like one that was never sold.
        const int item = inteiro("NumItem");
        if (aberto_ != Documento::Cupom || item < 1 || item > std::ssize(itens) || itens[item - 1] == 0)
            return Erro(8014, "ErroCMDItemInexistente");
        CancelarItem(item);
        return {};
    }
    if (nome == "AcresceSubtotal") {
        if (aberto_ != Documento::Cupom || pago_)
            return Erro(erroDeEstado, "ErroCMDEstado");
        const qint64 ajuste = Centavos(valor("ValorAcrescimo"));
        Ajustar(ajuste, true);
        // Only a surcharge goes into acrescimos here; a negative adjustment is a discount and is
        // left to Ajustar.
        if (ajuste > 0)
            acrescimos += ajuste;
        return {};
    }
    if (nome == "PagaCupom") {
        const auto meio = meios.find(inteiro("CodMeioPagamento"));
        if (meio == meios.end())
            return Erro(8058, "ErroCMDFormaPagamentoIndefinida");
        if (aberto_ != Documento::Cupom && aberto_ != Documento::NaoFiscal)
            return Erro(erroDeEstado, "ErroCMDEstado");
        const qint64 centavos = Centavos(valor("Valor"));
        // The full amount handed over is added, change included; Encerrar takes the change out of
        // cash later. In a non-fiscal document this total is the only thing that a payment
        // touches.
        meio->second.total += centavos;
        if (aberto_ == Documento::Cupom) {
            Pagar(centavos);
            pago_ = true;
        }
        return {};
    }
    if (nome == "ImprimeTexto") {
        if (aberto_ == Documento::Nenhum)
            return Erro(erroDeEstado, "ErroCMDEstado");
        impressos << valor("TextoLivre");
        return {};
    }
    if (nome == "IdentificaConsumidor")
        return {};
    if (nome == "EncerraDocumento") {
        if (aberto_ == Documento::Nenhum)
            return Erro(erroDeEstado, "ErroCMDEstado");
        // A coupon closes only with at least one payment made and nothing left to pay. Other
        // documents close without a look at payments.
        if (aberto_ == Documento::Cupom && (!pago_ || Falta() > 0))
            return Erro(8020, "ErroCMDPagamentoIncompleto");
        Encerrar();
        return {};
    }
    if (nome == "CancelaCupom") {
        // With no coupon open, the command is accepted only while the last document type is 3,
        // which Encerrar sets for a coupon. The type then becomes 7, so a second cancellation in a
        // row is refused.
        if (aberto_ == Documento::Cupom) {
            CancelarCupom();
            aberto_ = Documento::Nenhum;
        } else if (tipoUltimoDocumento_ != 3) {
            return Erro(8015, "ErroCMDCancelamento");
        }
        ++COO;
        tipoUltimoDocumento_ = 7;
        return {};
    }
    if (nome == "AbreCupomNaoFiscal") {
        if (aberto_ != Documento::Nenhum)
            return Erro(erroDeEstado, "ErroCMDEstado");
        ++COO;
        aberto_ = Documento::NaoFiscal;
        return {};
    }
    if (nome == "EmiteItemNaoFiscal") {
        const auto naoFiscal = naoFiscais.find(inteiro("CodNaoFiscal"));
        if (aberto_ != Documento::NaoFiscal || naoFiscal == naoFiscais.end())
            return Erro(8059, "ErroCMDNaoFiscalIndefinido");
        naoFiscal->second.total += Centavos(valor("Valor"));
        ++naoFiscal->second.contador;
        return {};
    }
    if (nome == "AbreCreditoDebito") {
        const auto meio = meios.find(inteiro("CodMeioPagamento"));
        // The COO sent must still be the current one, so the voucher has to come before any other
        // command that raises COO. The three other conditions, a free printer and a known form
        // that allows vouchers, share the same refusal.
        if (!livre().params.isEmpty() || meio == meios.end() || !meio->second.vinculado || inteiro("COO") != COO)
            return Erro(8063, "ErroCMDCreditoDebito");
        ++COO;
        ++CDC;
        aberto_ = Documento::Relatorio;
        // Set at opening, because Encerrar changes the type only for coupons and non-fiscal
        // documents. EstornaCreditoDebito depends on it.
        tipoUltimoDocumento_ = 12;
        return {};
    }
    if (nome == "AbreGerencial") {
        if (!livre().params.isEmpty() || !gerenciais.contains(inteiro("CodGerencial")))
            return Erro(8060, "ErroCMDGerencialNaoDefinido");
        ++COO;
        ++GRG;
        aberto_ = Documento::Relatorio;
        tipoUltimoDocumento_ = 15;
        return {};
    }
    if (nome == "EstornaCreditoDebito") {
        // Only the latest voucher can be reversed: the type must still be 12 and the COO still its
        // own. The reversal changes both, so it cannot be repeated.
        if (tipoUltimoDocumento_ != 12 || inteiro("COO") != COO)
            return Erro(8070, "ErroCMDCOOInvalido");
        aberto_ = Documento::Relatorio;
        tipoUltimoDocumento_ = 17;
        ++COO;
        return {};
    }
    if (nome == "EmiteLeituraX") {
        if (const Resultado estado = livre(); estado.codigo)
            return estado;
        ++COO;
        tipoUltimoDocumento_ = 1;
        // Kept in two blocks for LeImpressao in place of printing, and any blocks not yet fetched
        // are replaced. The COO is read after its increase, so the text shows the reading's own
        // number.
        if (valor("Destino") == "S")
            leitura = {"\033E1LEITURA X\033E0\n" + QByteArray(48, '-') + '\n',
                       "COO: " + QByteArray::number(COO) + '\n'};
        return {};
    }
    if (nome == "EmiteReducaoZ") {
        if (const Resultado estado = livre(); estado.codigo)
            return estado;
        Reduzir();
        // Has to follow Reduzir, which sets the whole date and time from agora; only the time of
        // day is then replaced.
        if (p.contains("Hora"))
            horaDaUltimaReducao.setTime(QTime::fromString(QString::fromLatin1(valor("Hora")), "hh:mm:ss"));
        return {};
    }
    if (nome == "EmiteLeituraMF" || nome == "EmiteLeituraFitaDetalhe") {
        if (const Resultado estado = livre(); estado.codigo)
            return estado;
        // A printed reading uses up a COO; one kept for LeImpressao is a single block and uses
        // none.
        if (valor("Destino") == "I")
            ++COO;
        else
            leitura = {nome + '\n'};
        tipoUltimoDocumento_ = 11;
        return {};
    }
    if (nome == "LeImpressao") {
        // An empty text tells the driver that the reading is over. Each call before that removes
        // the block it gives, so a reading can be fetched once.
        if (leitura.isEmpty())
            return {{Texto("TextoImpressao", {})}};
        return {{Texto("TextoImpressao", leitura.takeFirst())}};
    }
    if (nome == "AcertaHorarioVerao") {
        horarioVerao = valor("EntradaHV") == "1";
        return {};
    }
    if (nome == "AvancaPapel" || nome == "CortaPapel" || nome == "AbreGaveta" || nome == "ReinicializaEquipamento" ||
        nome == "ChancelaCheque" || nome == "IdentificaConsumidor")
        return {};
    return Erro(8001, "ComandoInexistente", nome);
}

ImpressoraFiscNET::Resultado ImpressoraFiscNET::Vender(const Params& p)
{
    if (aberto_ != Documento::Cupom || pago_)
        return Erro(erroDeEstado, "ErroCMDEstado");
    // at throws when the parameter is missing, unlike the lenient lookup in Executar. Codes from 0
    // up must be programmed; of the negative ones, -1 to -4 and -11 to -13 are accepted.
    const int aliquota = p.at("CodAliquota").toInt();
    if (aliquota >= 0 ? !aliquotas.contains(aliquota)
                      : aliquota < -4 && aliquota != -11 && aliquota != -12 && aliquota != -13)
        return Erro(8057, "ErroCMDAliquotaNaoCarregada");
    EXPECT_LE(p.at("Unidade").size(), 2);
    EXPECT_FALSE(p.at("NomeProduto").isEmpty());
    const double total = Decimal(p.at("PrecoUnitario")) * Decimal(p.at("Quantidade")) * 100;
    // Mode 1 cuts off fractions of a cent and any other mode rounds them: 1,25 times 0,5 is 62.5
    // cents, giving 62 or 63. The small addition keeps a product such as 28.999999999999996, meant
    // to be 29, from being cut to 28.
    const qint64 centavos = arredondamento == 1 ? qint64(std::floor(total + 1e-6)) : std::llround(total);
    // The base must be named because this class's own Vender hides it. The rate is added only once
    // the sale is booked, which keeps the two lists in step.
    ultimoItem_ = int(LivrosDaVenda::Vender(centavos));
    aliquotasDosItens_.push_back(aliquota);
    return {};
}

// Moves the coupon's figures into the totals of the day. The caller has checked that the coupon is
// paid; here nothing can be refused.
void ImpressoraFiscNET::Encerrar()
{
    if (aberto_ == Documento::Cupom) {
        grandeTotal += Subtotal();
        troco += Troco();
        // The payment was booked in full, so the change leaves the cash total: 50,00 handed over
        // with 20,00 of change leaves 30,00.
        meios[-2].total -= Troco();
        for (qsizetype i = 0; i < std::ssize(itens); ++i) {
            const int aliquota = aliquotasDosItens_[i];
            // Items with a programmed rate go to that rate's total; -2 and -3 have totals of their
            // own, and the other negative codes share naoTributado.
            if (aliquota >= 0)
                aliquotas[aliquota].total += itens[i];
            else if (aliquota == -2)
                substituicao += itens[i];
            else if (aliquota == -3)
                isencao += itens[i];
            else
                naoTributado += itens[i];
        }
        // The subtotal's adjustment goes to the first rate that sold.
        if (!aliquotasDosItens_.empty() && aliquotasDosItens_.front() >= 0)
            aliquotas[aliquotasDosItens_.front()].total += ajusteDoSubtotal;
        tipoUltimoDocumento_ = 3;
    } else if (aberto_ == Documento::NaoFiscal) {
        tipoUltimoDocumento_ = 4;
    }
    aberto_ = Documento::Nenhum;
}

// Writes the figures of the day as fixed-width text, then clears them, so the text must be
// complete before the resets. The caller makes sure that no document is open. COO and CRZ rise
// first, so that the text and the VendaBrutaReducao register carry this Z's own numbers.
void ImpressoraFiscNET::Reduzir()
{
    ++COO;
    ++CRZ;
    // Pads on the left but does not shorten. A number wider than its field would lengthen the text
    // and shift what follows, so values must fit and not be negative.
    const auto digitos = [](qint64 valor, qsizetype largura) {
        return QByteArray::number(valor).rightJustified(largura, '0');
    };
    QByteArray z(zCurta ? 468 : 603, '0');
    const auto por = [&](qsizetype posicao, qsizetype largura, qint64 valor) {
        // Positions count from 1, as against replace, which counts from 0: position 3 with width
        // 18 fills the indexes 2 to 19.
        z.replace(posicao - 1, largura, digitos(valor, largura));
    };
    por(3, 18, grandeTotal);
    por(21, 14, cancelamentos);
    por(35, 14, descontos);
    const QByteArray dia = movimento.toString("ddMMyy").toLatin1();
    if (zCurta) {
        por(63, 14, acrescimos);
        por(77, 14, vendaBruta);
        qsizetype i = 0;
        // The short layout packs the rates in order of code without gaps, so rates 0, 1 and 5
        // stand at 155, 169 and 183.
        for (const auto& [codigo, aliquota] : aliquotas)
            por(155 + 14 * i++, 14, aliquota.total);
        por(395, 14, substituicao);
        por(409, 14, isencao);
        por(423, 14, naoTributado);
        por(451, 6, COO);
        // Written without por, so the index counts from 0: the date fills the last six characters
        // of the 468.
        z.replace(462, 6, dia);
    } else {
        // Here the code itself fixes the place, leaving gaps for codes not programmed: rates 0, 1
        // and 5 stand at 113, 127 and 183. Codes 0 to 15 fit before the field at 337.
        for (const auto& [codigo, aliquota] : aliquotas)
            por(113 + 14 * codigo, 14, aliquota.total);
        por(337, 14, substituicao);
        por(351, 14, isencao);
        por(365, 14, naoTributado);
        qsizetype i = 0;
        // Packed in order of code, totals and counters in separate runs that share one index; i
        // moves on only after its second use. Both runs have room for nine entries.
        for (const auto& [codigo, naoFiscal] : naoFiscais) {
            por(407 + 14 * i, 14, naoFiscal.total);
            por(533 + 4 * i++, 4, naoFiscal.contador);
        }
        por(569, 6, COO);
        z.replace(582, 6, dia);
        por(589, 14, acrescimos);
    }
    dadosUltimaReducaoZ = z;
    // Saved before the reset below, since it is what VendaBrutaReducao answers once the day's own
    // figure is zero.
    vendaBrutaReducao_ = vendaBruta;
    horaDaUltimaReducao = agora;
    // Only the figures of the day go back to zero. grandeTotal carries on, and the loops below
    // keep the rates, forms and names programmed.
    vendaBruta = descontos = cancelamentos = acrescimos = troco = substituicao = isencao = naoTributado = 0;
    for (auto& [codigo, aliquota] : aliquotas)
        aliquota.total = 0;
    for (auto& [codigo, meio] : meios)
        meio.total = 0;
    // Rebuilding the entry from its name alone puts both the total and the counter back to zero.
    for (auto& [codigo, naoFiscal] : naoFiscais)
        naoFiscal = {naoFiscal.nome};
    // The new day begins with the document after this Z.
    COOInicioDia_ = COO + 1;
    tipoUltimoDocumento_ = 2;
}

} // namespace velvora::test
