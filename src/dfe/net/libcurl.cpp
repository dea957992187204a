/*
 * Loads libcurl at run time and binds its functions by name into one table. The library and the
 * table live in a single object, built on the first request and kept in a function-local static
 * beside the reason for any failure. Later calls return the table or throw that reason again.
 */
#include "dfe/net/libcurl.h"

#include "base/biblioteca.h"
#include "dfe/net/conexao.h"

#include <optional>

namespace velvora::net {
namespace {

class Carga {
public:
    Carga() : biblioteca_(VELVORA_LIBCURL)
    {
        // Funcao is deduced from the member's own type, so each symbol gets the signature that
        // curl.h declares for it.
        const auto carrega = [this]<typename Funcao>(Funcao*& funcao, const char* nome) {
            funcao = biblioteca_.Funcao<Funcao>(nome);
        };
        carrega(funcoes_.easy_init, "curl_easy_init");
        carrega(funcoes_.easy_cleanup, "curl_easy_cleanup");
        carrega(funcoes_.easy_setopt, "curl_easy_setopt");
        carrega(funcoes_.easy_perform, "curl_easy_perform");
        carrega(funcoes_.easy_getinfo, "curl_easy_getinfo");
        carrega(funcoes_.easy_strerror, "curl_easy_strerror");
        carrega(funcoes_.slist_append, "curl_slist_append");
        carrega(funcoes_.slist_free_all, "curl_slist_free_all");
        carrega(funcoes_.mime_init, "curl_mime_init");
        carrega(funcoes_.mime_free, "curl_mime_free");
        carrega(funcoes_.mime_addpart, "curl_mime_addpart");
        carrega(funcoes_.mime_data, "curl_mime_data");
        carrega(funcoes_.mime_type, "curl_mime_type");
        carrega(funcoes_.mime_encoder, "curl_mime_encoder");
        carrega(funcoes_.mime_filename, "curl_mime_filename");
        carrega(funcoes_.mime_subparts, "curl_mime_subparts");
        // The global start must come before any handle is created, and it runs once because a
        // Carga is built once.
        if (biblioteca_.Funcao<decltype(curl_global_init)>("curl_global_init")(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw ErroDeBiblioteca("A biblioteca de comunicação não pôde ser iniciada.");
    }

    const Libcurl& Funcoes() const { return funcoes_; }

private:
    Biblioteca biblioteca_;
    Libcurl funcoes_{};
};

} // namespace

const Libcurl& Libcurl::Carregada()
{
    // Tried once: every later transfer gives the same answer.
    struct Tentativa {
        Tentativa()
        {
            // The exception must not leave the constructor: a static whose initialisation throws
            // counts as not initialised, and the next call would load the library again.
            try {
                carga.emplace();
            } catch (const ErroDeBiblioteca& erro) {
                motivo = erro.Mensagem();
            }
        }
        std::optional<Carga> carga;
        QString motivo;
    };
    // The language makes concurrent first callers wait here for the one attempt.
    static const Tentativa tentativa;
    if (!tentativa.carga)
        throw ErroDeRede("Não foi possível iniciar a biblioteca de comunicação.\r\n" + tentativa.motivo);
    return tentativa.carga->Funcoes();
}

} // namespace velvora::net
