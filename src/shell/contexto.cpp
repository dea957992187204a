#include "shell/contexto.h"

#include "base/ini.h"
#include "data/table.h"

#include <QCoreApplication>
#include <QFileInfo>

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
    : instalacao(instalacao), db(db), relogio(relogio), prompts(prompts), NomeAplicativo(NomeDoExecutavel()),
      NomeImpressoraCupom(Ini::Carregar(instalacao.Caminho("cupom.ini")).Ler("IMPRESSORA", "NOME", " "))
{
    paf.LeArquivoINI(instalacao, db);
}

} // namespace velvora
