/*
 * Gathers what the program's services share and reads the workstation's files, leaving the
 * database for a second step when it is not open yet. The installation, connection, clock and
 * prompts are held by reference and must outlive the Contexto.
 */
#include "shell/contexto.h"

#include "base/ini.h"
#include "data/table.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace velvora {

namespace {

// Cut as the permission rows store it, or a long name would never find its own rows.
QString NomeDoExecutavel()
{
    const FieldList& colunas = *Table::Named("usuarios_permissoes").fields;
    const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return colunas[FieldIndex(colunas, "NOME_APP")].Convert(nome).Text();
}

} // namespace

Contexto::Contexto(const Instalacao& instalacao, Connection& db, Relogio& relogio, Prompts& prompts)
    : Contexto(instalacao, db, relogio, prompts, AntesDoBanco{})
{
    CompletaComOBanco();
}

Contexto::Contexto(const Instalacao& instalacao, Connection& db, Relogio& relogio, Prompts& prompts, AntesDoBanco)
    : instalacao(instalacao), db(db), relogio(relogio), prompts(prompts), NomeAplicativo(NomeDoExecutavel()),
      NomeImpressoraCupom(Ini::Carregar(instalacao.Caminho("cupom.ini")).Ler("IMPRESSORA", "NOME", " "))
{
    // Touches no database; it only remembers whether the printer's settings are still to come from
    // there.
    impressoraNoBanco_ = paf.LeSoArquivoINI(instalacao);
}

void Contexto::CompletaComOBanco()
{
    // Clears the flag as it is read, so a second call does nothing.
    if (std::exchange(impressoraNoBanco_, false))
        paf.LeImpressoraDoBanco(db);
}

} // namespace velvora
