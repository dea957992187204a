/*
 * Keeps the memory of the emulated printer in an INI file. Variaveis and Listas describe the keys
 * once, and GravarMemoria and LerMemoria walk through them with a callback that writes or reads
 * each field. Layout and printer commands are written only into a new file but are read from any
 * file. Reading starts from the memory in use, so a key that is absent or cannot be converted
 * generally leaves the current value in place.
 */
#include "ecf/drivers/naofiscal/memoria.h"

#include "base/datas.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/drivers/naofiscal/leiaute.h"
#include "ecf/kit/valor_em_texto.h"

namespace velvora::ecf {
namespace {

/// The fraction that the file keeps for money and quantities.
constexpr QStringView decimais = u"0.##########";

constexpr auto variaveis = "Variaveis";
constexpr auto impressora = "Impressora";
// Serves as the default for an absent line, which lets LerLinhas tell the end of a list from an
// empty line. A stored line with this very text also ends the list.
const QString fim = "*FIM*";

/// The keys of "Variaveis" in the order in which they are written, once for reading and writing.
void Variaveis(auto& memoria, const auto& chave)
{
    // These strings are the file format: a renamed key is no longer found in existing files, and
    // its field then keeps the value it had. Some differ from their fields, such as "DiaMovimento"
    // for Dia.
    chave("Estado", memoria.Estado);
    chave("NumECF", memoria.NumECF);
    chave("IE", memoria.IE);
    chave("CNPJ", memoria.CNPJ);
    chave("PAF", memoria.PAF);
    chave("IM", memoria.IM);
    chave("NumSerie", memoria.NumSerie);
    chave("CRO", memoria.CRO);
    chave("NumCupom", memoria.NumCupom);
    chave("NumGNF", memoria.NumGNF);
    chave("NumGRG", memoria.NumGRG);
    chave("NumCDC", memoria.NumCDC);
    chave("NumCER", memoria.NumCER);
    chave("GrandeTotal", memoria.GrandeTotal);
    chave("VendaBruta", memoria.VendaBruta);
    chave("NumCCF", memoria.NumCCF);
    chave("DiaMovimento", memoria.Dia);
    chave("HorarioVerao", memoria.Verao);
    chave("ReducoesZ", memoria.ReducoesZ);
    chave("LeiturasX", memoria.LeiturasX);
    chave("COOInicial", memoria.COOInicial);
    chave("COOFinal", memoria.COOFinal);
    chave("SubTotal", memoria.SubTotal);
    chave("TotalPago", memoria.TotalPago);
    chave("CuponsCancelados", memoria.CuponsCancelados);
    chave("CuponsCanceladosTotal", memoria.CuponsCanceladosTotal);
    chave("Operador", memoria.Operador);
}

// Used for writing only. LerMemoria repeats the same key strings because its commands follow
// different rules, so a change to a key must be made in both places.
void Comandos(auto& comandos, const auto& chave)
{
    chave("Comando_Abrir_Gaveta", comandos.Gaveta);
    chave("Comando_Corta_Papel_Completo", comandos.CorteCompleto);
    chave("Comando_Corta_Papel_Parcial", comandos.CorteParcial);
    chave("Comando_Incializacao", comandos.Zera);
    chave("Comando_Ativar_Condensado", comandos.Condensado);
    chave("Comando_Expandido_uma_Linha", comandos.ExpandidoUmaLinha);
    chave("Comando_Fim_Expandido", comandos.FimExpandido);
}

/// The sections of the tables and of the open document, each with the digits of its number and its keys. A list ends
/// at the first section that lacks its first key.
void Listas(auto& memoria, const auto& lista)
{
    // The first key of each list marks whether an entry exists, so it must be one that is written
    // for every entry. The digits give names such as Item_Cupom000.
    lista("Item_Cupom", 3, memoria.Itens, [](auto& item, const auto& chave) {
        chave("Descricao", item.Descricao);
        chave("Codigo", item.Codigo);
        chave("Qtd", item.Qtd);
        chave("ValorUnit", item.ValorUnit);
        chave("PosAliq", item.PosAliq);
        chave("BaseICMS", item.BaseICMS);
        chave("Desconto", item.Desconto);
    });
    lista("Pagamento_Cupom", 2, memoria.Pagamentos, [](auto& pagamento, const auto& chave) {
        chave("PosFPG", pagamento.PosFPG);
        chave("ValorPago", pagamento.ValorPago);
    });
    lista("CNF_Cupom", 2, memoria.CNFs, [](auto& entrada, const auto& chave) {
        chave("PosCNF", entrada.PosCNF);
        chave("Valor", entrada.Valor);
    });
    const auto tabela = [](auto& forma, const auto& chave) {
        chave("Descricao", forma.Descricao);
        chave("Indice", forma.Indice);
        chave("TotalDia", forma.TotalDia);
    };
    lista("Forma_Pagamento", 2, memoria.FormasPagamento, tabela);
    lista("Comprovante_nao_Fiscal", 2, memoria.ComprovantesNaoFiscais, tabela);
    lista("Aliquota", 2, memoria.Aliquotas, [](auto& aliquota, const auto& chave) {
        chave("Descricao", aliquota.Descricao);
        chave("Aliquota", aliquota.Aliquota);
        chave("ISS", aliquota.ISS);
        chave("TotalDia", aliquota.TotalDia);
    });
}

template <typename Valor>
void Ler(const Ini& ini, const QString& secao, const QString& chave, Valor& valor)
{
    // Text that cannot be converted is treated like an absent key: the value passed in survives.
    if (const std::optional<QString> texto = ini.Procurar(secao, chave))
        valor = ValorDeTexto<Valor>(*texto).value_or(valor);
}

void GravarLinhas(Ini& ini, const QString& secao, const QStringList& linhas)
{
    // Without erasing, a list that became shorter would keep its old last lines, and LerLinhas
    // would read them again.
    ini.ApagarSecao(secao);
    for (int posicao = 0; const QString& linha : linhas)
        ini.Escrever(secao, "LIN" + ZerosEsquerda(posicao++, 3), linha);
}

QStringList LerLinhas(const Ini& ini, const QString& secao)
{
    QStringList linhas;
    for (int posicao = 0;; ++posicao) {
        const QString linha = ini.Ler(secao, "LIN" + ZerosEsquerda(posicao, 3), fim);
        if (linha == fim)
            return linhas;
        linhas << linha;
    }
}

} // namespace

// The order carries meaning: VendeItem prints the description for the first three rates, and
// EfetuaPagamento books change in the first payment form. The table of voucher types is not
// touched.
void MemoriaNaoFiscal::IniciarTabelas()
{
    Aliquotas.clear();
    for (const char* fixa : {"FF", "NN", "II"})
        Aliquotas.push_back({.Descricao = fixa});
    FormasPagamento = {{.Descricao = "DINHEIRO", .Indice = "01"}};
}

// Compares the whole text of the code, so "1" does not find "01". The result is a position from 0,
// or -1 when there is no match.
int MemoriaNaoFiscal::PosFormaPagamento(const QString& codigo) const
{
    const auto forma = std::ranges::find(FormasPagamento, codigo, &TVEVaECFNaoFiscalFormaPagamento::Indice);
    return forma == FormasPagamento.end() ? -1 : int(forma - FormasPagamento.begin());
}

int MemoriaNaoFiscal::PosComprovanteNaoFiscal(const QString& codigo) const
{
    const auto tipo = std::ranges::find(ComprovantesNaoFiscais, codigo, &TVEVaECFNaoFiscalFormaPagamento::Indice);
    return tipo == ComprovantesNaoFiscais.end() ? -1 : int(tipo - ComprovantesNaoFiscais.begin());
}

void GravarMemoria(Ini& ini, const MemoriaNaoFiscal& memoria, bool arquivoNovo)
{
    // The value already in the file is read first and written back right after "Estado", which
    // fixes its place among the keys; a file without it gets "SIM".
    const QString aviso = ini.Ler(variaveis, "Aviso_Legal", "SIM");
    Variaveis(memoria, [&](const char* chave, const auto& valor) {
        ini.Escrever(variaveis, chave, ValorEmTexto(valor, decimais));
        if (QStringView(u"Estado") == QLatin1StringView(chave))
            ini.Escrever(variaveis, "Aviso_Legal", aviso);
    });
    // Header, mask, columns and commands are configuration. Skipping them in an existing file lets
    // values edited there outlive every later save.
    if (arquivoNovo) {
        GravarLinhas(ini, "Cabecalho", memoria.Cabecalho);
        GravarLinhas(ini, "Cabecalho_Item", memoria.CabecalhoItem);
        ini.Escrever("Cabecalho_Item", "MascaraItem", QString::fromLatin1(memoria.MascaraItem));
        ini.EscreverInteiro(impressora, "Colunas", memoria.Colunas);
        Comandos(memoria.Comandos, [&](const char* chave, const QByteArray& comando) {
            ini.Escrever(impressora, chave, NotacaoDeComando(comando));
        });
    }
    Listas(memoria, [&](const QString& secao, int digitos, const auto& entradas, const auto& campos) {
        int posicao = 0;
        for (const auto& entrada : entradas) {
            // Every key is written over, so the section need not be erased first: erasing renumbers the file.
            const QString nome = secao + ZerosEsquerda(posicao++, digitos);
            campos(entrada, [&](const char* chave, const auto& valor) {
                ini.Escrever(nome, chave, ValorEmTexto(valor, decimais));
            });
        }
        // Removes the sections left from a longer list, up to the first gap. Going from three
        // items to one erases Item_Cupom001 and Item_Cupom002; otherwise LerMemoria would bring
        // them back.
        while (ini.TemSecao(secao + ZerosEsquerda(posicao, digitos)))
            ini.ApagarSecao(secao + ZerosEsquerda(posicao++, digitos));
    });
}

// Takes the current memory by value, uses it as the source of defaults and returns the updated
// copy, so the caller's object is not altered here.
MemoriaNaoFiscal LerMemoria(const Ini& ini, MemoriaNaoFiscal atual)
{
    // A printer number that is already set wins over the one in the file, so it is kept aside
    // while the variables are read.
    const bool comNumECF = !atual.NumECF.isEmpty();
    const QString numECF = atual.NumECF;
    Variaveis(atual, [&](const char* chave, auto& valor) { Ler(ini, variaveis, chave, valor); });
    if (comNumECF)
        atual.NumECF = numECF;

    // Unlike the single values, these lists are replaced as a whole: a file without the section
    // gives an empty header.
    atual.Cabecalho = LerLinhas(ini, "Cabecalho");
    atual.CabecalhoItem = LerLinhas(ini, "Cabecalho_Item");
    atual.MascaraItem = ini.Ler("Cabecalho_Item", "MascaraItem", QString::fromLatin1(atual.MascaraItem)).toLatin1();
    atual.Colunas = int(ini.LerInteiro(impressora, "Colunas", atual.Colunas));

    const ComandosDaImpressora padrao{.Gaveta = "\x1Bv\x96", .CorteCompleto = "\x1Bw", .CorteParcial = "\x1Bm"};
    ComandosDaImpressora& comandos = atual.Comandos;
    const auto ler = [&](const char* chave, QByteArray& comando, const QByteArray& seAusente) {
        const std::optional<QString> notacao = ini.Procurar(impressora, chave);
        // A key that is present but blank gives an empty command; the fallback applies only when
        // the key is absent.
        comando = notacao ? LerNotacaoDeComando(*notacao) : seAusente;
    };
    // The drawer and the cut are read once for each file; the others at every reading.
    for (auto [chave, comando, seAusente] :
         {std::tuple{"Comando_Abrir_Gaveta", &comandos.Gaveta, padrao.Gaveta},
          {"Comando_Corta_Papel_Completo", &comandos.CorteCompleto, padrao.CorteCompleto},
          {"Comando_Corta_Papel_Parcial", &comandos.CorteParcial, padrao.CorteParcial}})
        if (comando->isEmpty())
            ler(chave, *comando, seAusente);
    // These pass their own value as the fallback, so an absent key leaves the command as it was.
    ler("Comando_Incializacao", comandos.Zera, comandos.Zera);
    ler("Comando_Ativar_Condensado", comandos.Condensado, comandos.Condensado);
    ler("Comando_Expandido_uma_Linha", comandos.ExpandidoUmaLinha, comandos.ExpandidoUmaLinha);
    ler("Comando_Fim_Expandido", comandos.FimExpandido, comandos.FimExpandido);

    Listas(atual, [&]<typename Lista>(const QString& secao, int digitos, Lista& entradas, const auto& campos) {
        // Emptied first because the file replaces the list; entries in memory are not merged with
        // those read.
        entradas.clear();
        for (int posicao = 0;; ++posicao) {
            const QString nome = secao + ZerosEsquerda(posicao, digitos);
            typename Lista::value_type entrada;
            bool primeira = true, presente = true;
            campos(entrada, [&](const char* chave, auto& valor) {
                // Only the first key decides whether the entry exists. A section that has other
                // keys but lacks this one still ends the list, while a later key that is missing
                // leaves its field at the default.
                if (primeira && !ini.Procurar(nome, chave))
                    presente = false;
                primeira = false;
                Ler(ini, nome, chave, valor);
            });
            if (!presente)
                return;
            entradas.push_back(entrada);
        }
    });
    return atual;
}

} // namespace velvora::ecf
