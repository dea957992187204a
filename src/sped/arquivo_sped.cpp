/*
 * Generates a text file block by block in a draft and moves it to its destination once complete.
 * IniciaGeracao sets up names, lock and period; WriteBloco writes a block after those before it,
 * through Gravar, which sends the lines to disk and cancels the generation on failure;
 * WriteBloco_9 adds the closing block and publishes. AdiaBloco_0 lets block 0 come last: the other
 * blocks go to a second draft, which AntepoeBloco_0 joins behind it.
 */
#include "sped/arquivo_sped.h"

#include "base/arquivos.h"
#include "base/datas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace velvora::sped {

ArquivoSped::ArquivoSped(const Relogio& relogio)
    : relogio_(relogio), path_(QCoreApplication::applicationDirPath() + '/')
{
    escritor_.SetLinhasBuffer(1000);
    escritor_.ManterAberto(true);
    escritor_.Delimitador = "|";
    escritor_.CurMascara = "#0.00";
    escritor_.TrimString = true;
    escritor_.OnError = [this](const QString& mensagem) {
        if (OnError)
            OnError(mensagem);
    };
}

ArquivoSped::~ArquivoSped()
{
    DescartarRascunho();
}

void ArquivoSped::SetPath(const QString& pasta)
{
    // Blanks alone pass this test but leave path_ empty, which IniciaGeracao refuses.
    if (pasta.isEmpty())
        RecusarVazio("Campo não pode ser vazio!");
    path_ = QDir::fromNativeSeparators(pasta.trimmed());
    if (!path_.isEmpty() && !path_.endsWith('/'))
        path_ += '/';
}

void ArquivoSped::SetArquivo(const QString& nome)
{
    // "saida/maio.txt" gives the name "maio.txt" and the folder "saida/". A bare name leaves the
    // folder as it was.
    arquivo_ = QFileInfo(nome).fileName();
    if (arquivo_ != nome)
        SetPath(nome.chopped(arquivo_.size()));
}

void ArquivoSped::SetDT_INI(QDate data)
{
    Registro0000().DT_INI = inicio_ = data;
}

void ArquivoSped::SetDT_FIN(QDate data)
{
    Registro0000().DT_FIN = fim_ = data;
}

void ArquivoSped::SetDelimitador(const QString& delimitador)
{
    if (delimitador.isEmpty())
        RecusarVazio("Campo não pode ser vazio!");
    escritor_.Delimitador = delimitador;
}

void ArquivoSped::SetCurMascara(const QString& mascara)
{
    if (mascara.isEmpty())
        RecusarVazio("Campo não pode ser vazio! Para deixar sem mascara digite #");
    escritor_.CurMascara = mascara;
}

void ArquivoSped::IniciaGeracao()
{
    // A generation under way is left alone, so SaveFileTXT can finish one that the caller started
    // and partly wrote.
    if (inicializado_)
        return;
    ExigirPeriodo();
    if (arquivo_.trimmed().isEmpty() || path_.isEmpty())
        Falhar("Caminho ou nome do arquivo não informado!");

    destino_ = path_ + arquivo_;
    escritor_.NomeArquivo = Rascunho();
    escritor_.Reset();
    // Held while the draft is in use, so that DescartarRascunhosAbandonados passes over it.
    travaDoRascunho_ = std::make_unique<TravaDeArquivo>(Rascunho());
    for (TVEVaSPED* bloco : blocos_)
        bloco->gravado_ = false;
    bloco9_ = {};

    // The period outlives a file, but its register 0000 does not.
    RegistroInicial& registro = Registro0000();
    // A date already in the register is kept; only a missing one is filled in.
    if (!registro.DT_INI.isValid())
        registro.DT_INI = inicio_;
    if (!registro.DT_FIN.isValid())
        registro.DT_FIN = fim_;

    ConferirPeriodo();
    inicializado_ = true;
}

void ArquivoSped::SaveFileTXT()
{
    // Runs on success too: the draft is published by then, and the cleanup empties the blocks for
    // the next file.
    const QScopeGuard encerrar([this] { CancelaGeracao(); });
    IniciaGeracao();
    WriteBloco_9();
}

void ArquivoSped::CancelaGeracao()
{
    for (TVEVaSPED* bloco : blocos_)
        bloco->LimpaRegistros();
    escritor_.LimparConteudo();
    // Must come before inicializado_ is cleared, since DescartarRascunho removes files only while
    // it is set.
    DescartarRascunho();
    travaDoRascunho_.reset();
    travaDoResto_.reset();
    inicializado_ = adiado_ = false;
}

void ArquivoSped::DescartarRascunhosAbandonados(const QString& pasta, const QString& nomes)
{
    for (const QFileInfo& rascunho :
         QDir(pasta).entryInfoList({nomes + ".parcial", nomes + ".resto.parcial"}, QDir::Files))
        if (!TravaDeArquivo::EmUso(rascunho.absoluteFilePath()))
            QFile::remove(rascunho.absoluteFilePath());
}

void ArquivoSped::WriteBloco_9()
{
    if (bloco9_.Gravado)
        return;
    // Asking for the last block also writes the pending ones before it. Block 9 follows them
    // because it lists what they wrote.
    WriteBloco(*blocos_.back());
    if (adiado_)
        AntepoeBloco_0();
    Gravar([this](Geracao& geracao) { bloco9_.Escrever(geracao, escritor_); });
    Publicar();
    bloco9_.Gravado = true;
}

void ArquivoSped::AdiaBloco_0()
{
    if (!inicializado_)
        Falhar("Métodos \"IniciaGeracao\" não foi executado");
    if (adiado_ || blocos_.front()->gravado_)
        return;
    ApagarArquivo(RascunhoDoResto());
    travaDoResto_ = std::make_unique<TravaDeArquivo>(RascunhoDoResto());
    // The draft holds nothing before block 0, which now comes last: it is made again then.
    travaDoRascunho_.reset();
    ApagarArquivo(Rascunho());
    escritor_.NomeArquivo = RascunhoDoResto();
    adiado_ = true;
}

/// Writes block 0 into the file's draft, then the lines of the later blocks after it. Block 9 lists block 0 first.
void ArquivoSped::AntepoeBloco_0()
{
    QScopeGuard cancelar([this] { CancelaGeracao(); });
    escritor_.NomeArquivo = Rascunho();
    travaDoRascunho_ = std::make_unique<TravaDeArquivo>(Rascunho());
    // WriteBloco skips block 0 while this is set, so it is cleared before the call below.
    adiado_ = false;
    // Set aside so that block 0 starts an empty list: the entries of C and D wait, those of 0 are
    // added, and the result reads 0, C, D.
    std::vector<TRegistro9900> seguintes = std::exchange(bloco9_.Registro9900, {});
    WriteBloco(*blocos_.front());
    bloco9_.Registro9900.insert(bloco9_.Registro9900.end(), seguintes.begin(), seguintes.end());

    // The writer must let go of the draft, with its lines in it, before the other draft is
    // appended.
    escritor_.Fechar();
    try {
        AcrescentarArquivo(Rascunho(), RascunhoDoResto());
    } catch (const ErroDeArquivo& erro) {
        throw NoDestino(erro);
    }
    ApagarArquivo(RascunhoDoResto());
    cancelar.dismiss();
}

void ArquivoSped::Publicar()
{
    // Closed first, so that the draft is complete and free to be moved. destino_ is written only
    // here, so a generation that fails earlier leaves an existing file alone.
    escritor_.Fechar();
    QScopeGuard cancelar([this] { CancelaGeracao(); });
    PublicarArquivo(escritor_.NomeArquivo, destino_);
    cancelar.dismiss();
}

ErroDeArquivo ArquivoSped::NoDestino(const ErroDeArquivo& erro) const
{
    // The caller knows the destination, not the drafts, so a failure on either draft is reported
    // on destino_. Errors about other files keep their own path.
    const bool doRascunho = erro.Caminho() == Rascunho() || erro.Caminho() == RascunhoDoResto();
    return doRascunho ? erro.NoArquivo(destino_) : erro;
}

/// A draft that cannot be removed does no harm, and must not hide the failure that ended the generation.
void ArquivoSped::DescartarRascunho()
{
    escritor_.Fechar();
    if (!inicializado_)
        return;
    QFile::remove(Rascunho());
    QFile::remove(RascunhoDoResto());
}

void ArquivoSped::WriteBloco(TVEVaSPED& bloco, bool fechaBloco)
{
    if (bloco.gravado_ || (adiado_ && &bloco == blocos_.front()))
        return;
    // Recurses to the block before: with 0, C and D pending, asking for D writes 0, then C, then
    // D. A deferred block 0 ends the chain unwritten.
    if (const auto posicao = std::ranges::find(blocos_, &bloco); posicao != blocos_.begin())
        WriteBloco(**std::prev(posicao));

    Gravar([&](Geracao& geracao) {
        if (bloco.Incluido(geracao)) {
            bloco.Escrever(geracao, escritor_);
            // Leaves the block open, with gravado_ still false, so that a later call can write
            // more of it. A block without data is closed whatever fechaBloco says.
            if (!fechaBloco && bloco.TemDados())
                return;
            bloco.Encerrar(geracao, escritor_, bloco9_);
        }
        bloco.gravado_ = true;
    });
}

/// Runs one step of the generation and takes its lines to the file.
void ArquivoSped::Gravar(const std::function<void(Geracao&)>& escrever)
{
    if (!inicializado_)
        Falhar("Métodos \"IniciaGeracao\" não foi executado");

    Geracao geracao(escritor_, inicio_, fim_);
    // Geracao is new at each step, so block 0's top nodes are entered again even when that block
    // was written earlier or is deferred.
    for (const TVEVaSPED::NoDoLeiaute* no : blocos_.front()->topos_)
        geracao.Entrar(TVEVaSPED::Topo(*no));

    // After a failure the counts no longer match the file, so the generation cannot be taken up again.
    QScopeGuard cancelar([this] { CancelaGeracao(); });
    try {
        escrever(geracao);
        escritor_.WriteBuffer();
    } catch (const ErroDeArquivo& erro) {
        throw NoDestino(erro);
    }
    escritor_.LimparConteudo();
    cancelar.dismiss();
}

RegistroInicial& ArquivoSped::Registro0000()
{
    return dynamic_cast<RegistroInicial&>(blocos_.front()->New("0000"));
}

void ArquivoSped::ExigirPeriodo() const
{
    // Looks at the dates given to SetDT_INI and SetDT_FIN; one written straight into the register
    // does not satisfy it.
    if (!inicio_.isValid())
        Falhar("Informe a data inicial das informações contidas no arquivo!");
    if (!fim_.isValid())
        Falhar("Informe a data final das informações contidas no arquivo!");
}

const char* ArquivoSped::AvisoDeDataFutura() const
{
    return "CHECAGEM INICIAL: A data final \"%s\" não pode ser superior a data atual \"%s\"!";
}

void ArquivoSped::ConferirPeriodo() const
{
    const QDate hoje = relogio_.DataAtual();
    // The period must cover whole months, though not just one: 1 January to 31 March passes, while
    // 1 to 30 January fails the last check. A final date of today is accepted.
    escritor_.Check(inicio_.day() == 1,
                    "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!");
    escritor_.Check(fim_ >= inicio_, "CHECAGEM INICIAL: A data final deve se maior que a data inicial!");
    escritor_.Check(hoje >= fim_, AvisoDeDataFutura(), {FormatarData(fim_), FormatarData(hoje)});
    escritor_.Check(fim_.isValid() && fim_ == UltimoDiaMes(fim_),
                    "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!");
}

} // namespace velvora::sped
