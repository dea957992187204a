/*
 * Checks a request for a file, decides which documents it books and drives its generation from
 * first block to save. Construction already does the checking, so an Escrituracao that exists has
 * a valid company, period and folder. Both the walk over the notes and the search for wrong CFOPs
 * go by NotaEscriturada, which keeps the warning and the booked notes in agreement. The object
 * holds references to what it is given, and those must outlive it.
 */
#include "fiscal/efd/escrituracao.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/periodo_valido.h"
#include "fiscal/efd/dm_sped.h"
#include "fiscal/empresa/empresa_do_arquivo.h"
#include "sped/arquivo_sped.h"

#include <QFileInfo>

namespace velvora::fiscal {

// Members are initialised in the order the class declares them. ConfereOPedido, called for
// `empresa`, already uses db, relogio, ajustes and opcoes, so these must stay declared before it,
// and `empresa` before `contador`, which reads its row.
Escrituracao::Escrituracao(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes,
                           const OpcoesDaEfd& opcoes, const AndamentoDaEfd& andamento)
    : db(db), relogio(relogio), ajustes(ajustes), opcoes(opcoes), andamento(andamento), empresa(ConfereOPedido()),
      contador(Dados_Contador(db, empresa["IDCONTADOR"].Int())), movimento(db, opcoes.empresa, true)
{
}

QStringList EntradasComCfopDeSaida(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes,
                                   const OpcoesDaEfd& opcoes)
{
    // The empty progress callbacks must not be called, which holds because this search does not go
    // through Percorre.
    return Escrituracao(db, relogio, ajustes, opcoes, {}).EntradasComCfopDeSaida();
}

/// Answers the company's row.
Row Escrituracao::ConfereOPedido() const
{
    const Row linha = Dados_Empresa(db, opcoes.empresa);
    if (!linha.Exists())
        throw Erro(empresaInvalida);
    ExigeEmpresaCompleta(linha, "SPED");
    ExigePeriodoValido(opcoes.periodo);
    if (!opcoes.Inclui('0') || !opcoes.Inclui('9'))
        throw Recusa(blocosObrigatorios);

    if (ajustes.sPATH.trimmed().isEmpty() && !QFileInfo(opcoes.arquivo).isAbsolute())
        throw Erro("Pasta para gravação do arquivo: Campo não pode ser vazio!");
    // Only the folder is examined. The default name carries the time, so Gera may arrive at
    // another name a moment later.
    const QFileInfo pasta(QFileInfo(Destino()).path());
    if (!pasta.isDir() || !pasta.isWritable())
        throw ErroDeArquivo("Não é possível gravar na pasta \"" + pasta.filePath() + "\". Verifique as configurações.");
    return linha;
}

QString Escrituracao::Destino() const
{
    const QString padrao = "SPED_" + FormatarDataHora(relogio.Agora(), u"ddmmyyyyhhnnss") + ".txt";
    return JuntarCaminho(ajustes.sPATH.trimmed(), opcoes.arquivo.isEmpty() ? padrao : opcoes.arquivo);
}

void Escrituracao::PercorreNotas(const Documentos& compras, const Documentos& pedidos,
                                 const std::function<void(const Documento&)>& nota, bool semValores) const
{
    // Notes declared without values reach `nota` only when the caller asks for them with
    // `semValores`.
    const auto escriturada = [&](const Documento& documento) {
        if (NotaEscriturada(documento) && (semValores || !documento.DeclaradoSemValores()))
            nota(documento);
    };
    if (opcoes.notasDeEntrada)
        Percorre("Registros de Entrada", compras, escriturada);
    Percorre("Registros de Saidas", pedidos, escriturada);
}

bool Escrituracao::NotaEscriturada(const Documento& documento) const
{
    if (!documento.NotaDeMercadoria() || documento.transporte)
        return false;
    // Sales do not depend on the notasDeEntrada option; that governs purchases alone.
    if (!documento.Entrada())
        return documento.SaidaDeclarada();
    return opcoes.notasDeEntrada && (documento.Regular() || documento.DeclaradoSemValores());
}

bool Escrituracao::TransporteEscriturado(const Documento& documento) const
{
    return documento.transporte && opcoes.notasDeEntrada && documento.Regular() && documento.Numerado();
}

QStringList Escrituracao::EntradasComCfopDeSaida() const
{
    QStringList notas;
    if (!opcoes.Inclui('C'))
        return notas;
    // An entry's CFOP has four characters and begins with 1, 2 or 3. So "1102" passes, while
    // "5102", an empty one and "1.102" with its dot are all reported.
    const auto deEntrada = [](const QString& cfop) {
        return cfop.size() == 4 && QStringView(u"123").contains(cfop[0]);
    };
    movimento.PercorreCompras(opcoes.periodo, [&](const Documento& compra) {
        if (!NotaEscriturada(compra))
            return;
        QStringList cfops;
        for (const Item& item : compra.itens) {
            if (!deEntrada(item.cfop))
                cfops << (item.cfop.isEmpty() ? QString("sem CFOP") : "CFOP " + item.cfop);
        }
        // A note with two items under 5102 and one without a code is listed once, as "CFOP 5102,
        // sem CFOP".
        cfops.removeDuplicates();
        if (!cfops.isEmpty())
            notas << QString("Nota %1 de %2, %3: %4")
                         .arg(compra.numero.Text(), FormatarData(compra.data), compra.participante.nome.trimmed(),
                              cfops.join(", "));
    });
    return notas;
}

QString Escrituracao::Gera(sped::ArquivoSped& arquivo, const std::vector<Bloco>& blocos,
                           const std::function<void()>& conclui) const
{
    // The path is worked out once and passed on, since a second call to Destino could give a later
    // time in the name.
    const QString caminho = Destino();
    Inicia(arquivo, caminho);
    // The extra step is block 9. With seven blocks the reports run from 1 to 7 of 8, then 8 of 8;
    // a block left out is still counted, so the bar advances evenly.
    const qint64 passos = std::ssize(blocos) + 1;
    qint64 passo = 0;
    for (const auto& [letra, preenche] : blocos) {
        andamento.bloco(QString("Bloco ") + letra, ++passo, passos);
        if (opcoes.Inclui(letra))
            preenche();
    }
    conclui();
    andamento.bloco("Bloco 9", passos, passos);
    arquivo.SaveFileTXT();
    return caminho;
}

/// The file is named and started before its blocks are filled, so that a builder may write them as it goes.
void Escrituracao::Inicia(sped::ArquivoSped& arquivo, const QString& caminho) const
{
    // A setting that is not a number, such as an empty one, counts as 0.
    arquivo.SetLinhasBuffer(EhNumero(ajustes.sBUF_LINHA) ? static_cast<int>(ParaInteiro(ajustes.sBUF_LINHA)) : 0);
    arquivo.SetDT_INI(opcoes.periodo.inicio);
    arquivo.SetDT_FIN(opcoes.periodo.fim);
    arquivo.SetArquivo(QFileInfo(caminho).absoluteFilePath());
    // Each file of the default name has a name of its own, which no later generation writes again to clean its drafts.
    sped::ArquivoSped::DescartarRascunhosAbandonados(QFileInfo(caminho).path(), "SPED_*.txt");
    arquivo.IniciaGeracao();
}

} // namespace velvora::fiscal
